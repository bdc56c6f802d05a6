/*
 * Starts a level, jumps straight to its last stage and switches the boss's coin level on, then
 * plays 600 frames so that measuring begins in a settled state. Each step runs Tidy, which resets
 * the run's limits and places the stand, then Play, which throws. Both work from one frame counter
 * that only Play advances, so skipping Play also stops the sweep.
 */
#include "CoinLevelScene.h"

#include "content/builders/battle/BattleWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/CoinMove.h"
#include "game/battle/Knife.h"
#include "game/battle/KnifeManager.h"
#include "game/battle/KnifeObj.h"
#include "game/battle/KnifeSkillMove.h"
#include "game/battle/MainCameraManager.h"
#include "game/battle/TargetManager.h"
#include "game/bosses/BaseBoss.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/core/Utils.h"
#include "game/scenery/PlaneManager.h"

namespace {

using engine::GameObject;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 600;  // pigs live 10 s: after that as many are alive as ever
constexpr int kFanEvery = 180;
constexpr int kSweepFrames = 120;  // from one side to the other and back in 4 s
constexpr int kFanKnives = 30;

}  // namespace

CoinLevelScene::CoinLevelScene(bool sweeping) : sweeping_(sweeping) {
  engine::Engine::Reset();
  engine::Log::SetEcho(false);
  AppData::ResetForTests();
  AppData& data = AppData::Instance();
  data.completeGuids.push_back(GuideId::PlayGame);
  data.curLevel = 1;
  data.curMaxKnifeLevel = kFanKnives;
  DynamicData::Instance() = DynamicData();
  PlaneManager* planes = Planes();
  planes->Init();
  engine::Engine::Frame(kFrame);
  level = TargetManager::Instance();
  level->Init();
  DynamicData& run = DynamicData::Instance();
  // The batch count is read only after both Init calls, because DynamicData was replaced with a
  // fresh one above and would still hold its defaults.
  level->curBatch = run.sumBatch;
  Camera(planes, level->curBatch);
  boss = level->boss->GetComponentInChildren<BaseBoss>(true);
  run.isCoinLevel = true;
  run.isBegain = true;
  run.curKnifeCount = 1000000;
  boss->coinLevel->SetActive(true);
  level->ChangeKnife();
  for (int i = 0; i < kWarmUpFrames; ++i) Busy();
}

CoinLevelScene::~CoinLevelScene() {
  engine::Engine::Reset();
  AppData::ResetForTests();
  DynamicData::Instance() = DynamicData();
  engine::Log::SetEcho(true);
}

void CoinLevelScene::Prepare() {
  Tidy();
  Play();
}

void CoinLevelScene::Tidy() {
  DynamicData& run = DynamicData::Instance();
  // The time and the knife count are written again on every call, so what a frame uses up never
  // adds up to the end of the run.
  run.pigShowTime = 10.0f;
  run.curKnifeCount = 1000000;
  // The phase runs from 0 up to just under 2 over 240 frames, giving a triangle wave: frame 0
  // gives -360, frame 60 gives 0, frame 120 gives 360 and frame 180 gives 0 again.
  const float phase = float(frame_ % (2 * kSweepFrames)) / float(kSweepFrames);
  run.moveDis = sweeping_ ? 360.0f * (phase < 1.0f ? 2.0f * phase - 1.0f : 3.0f - 2.0f * phase) : -360.0f;
  for (KnifeSkillMove* skill : level->gameObject()->GetComponentsInChildren<KnifeSkillMove>())
    if (!Utils::IsInView(skill->transform()->position())) GameObject::Destroy(skill->gameObject());
}

// Looks one ahead because Play counts before it tests: at 719 this is true, and Play then reaches
// 720. Ask before Play, not after.
bool CoinLevelScene::FanDue() const { return (frame_ + 1) % kFanEvery == 0; }

void CoinLevelScene::Play() {
  if (KnifeManager* stand = level->GetKnifeManager()) stand->CoinKnife();
  // The count moves on even when there is no knife to throw, so a missed fan waits another 180
  // frames.
  if (++frame_ % kFanEvery == 0)
    if (Knife* knife = level->GetKnife(); knife && knife->knifeObj) knife->knifeObj->Skill(knife->id);
}

void CoinLevelScene::Busy() {
  Prepare();
  engine::Engine::Frame(kFrame);
}

int CoinLevelScene::Pigs() const { return int(boss->coinLevel->GetComponentsInChildren<CoinMove>().size()); }

int CoinLevelScene::Skills() const {
  return int(level->gameObject()->GetComponentsInChildren<KnifeSkillMove>().size());
}

PlaneManager* CoinLevelScene::Planes() {
  BattleWorld::AddPools();
  return BattleWorld::AddPlaneManager();
}

// The main camera turned on to the boss stage, so knives in flight are in view.
void CoinLevelScene::Camera(PlaneManager* planes, int stage) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->localPosition = MainCameraManager::RigPosition(0);
  camera->transform()->SetLocalEulerAngles({MainCameraManager::kRigTilt, 0.0f, 0.0f});
  // The turn starts from the position and tilt set above, so those must come first. Stage 3, for
  // example, turns the camera by 180 degrees.
  camera->transform()->RotateAround(planes->plane()->position(), {0.0f, -1.0f, 0.0f}, 60.0f * float(stage));
  camera->AddComponent<engine::Camera>()->fieldOfView = MainCameraManager::kFieldOfView;
}
