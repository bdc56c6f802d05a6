/*
 * Moves the battle camera in two ways: a tweened flight to another arena and a stepped turn about
 * the current one. Both raise isRotaing at the start and lower it at the end. The turn is a
 * coroutine begun by RotaAround; it calls PrepareTurn before the first step and Arrive after the
 * last, and Arrive sets up the stage's effects, tutorial state, knife and view. Managers reached
 * through a pointer are looked up at each use, and a missing one skips its part.
 */
#include "game/battle/MainCameraManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/assets/SoundManager.h"
#include "game/battle/BattleFlow.h"
#include "game/battle/BattleView.h"
#include "game/battle/TargetManager.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/core/EventManager.h"
#include "game/scenery/PlaneManager.h"
#include "game/sdk/Analytics.h"
#include "game/tutorial/TutorialMode.h"

namespace {

constexpr int kSwampTheme = 3;
constexpr int kTutorialKnives = 100;
constexpr int kStageKnives = 5;
constexpr float kDimmedLight = 0.7f;
constexpr float kTurnFieldOfView = 57.0f;
constexpr float kFlightFieldOfView = 100.0f;
constexpr float kTopUiHidden = 400.0f;

// Without a view this is false, so a turn waiting for the tip to close is not held up.
bool GuideTipShown() {
  const BattleView* view = BattleView::Instance();
  return view && view->GuideTipShown();
}

// The centre the rig turns about: the current arena.
glm::vec3 ArenaCentre() {
  if (PlaneManager* planes = PlaneManager::Instance(); planes && planes->plane()) return planes->plane()->position();
  if (TargetManager* level = TargetManager::Instance()) return level->transform()->position();
  return glm::vec3(0.0f);
}

int ThemeId() {
  if (TargetManager* level = TargetManager::Instance()) return level->id;
  return 0;
}

}  // namespace

void MainCameraManager::Awake() {
  MonoSingleton::Awake();
  FindParts();
}

void MainCameraManager::Start() { FindParts(); }

// Fills just the references that are still empty, so calling it from both Awake and Start does no
// harm and a part assigned beforehand is kept.
void MainCameraManager::FindParts() {
  if (!mainCamera) mainCamera = gameObject()->GetComponentInChildren<engine::Camera>(true);
  if (!anim) anim = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

glm::vec3 MainCameraManager::RigPosition(int levelIndex) {
  return {PlaneManager::PlaceX(levelIndex), kRigHeight, kRigDepth};
}

void MainCameraManager::TweenFieldOfView(float to, float duration, float delay) {
  // The lambdas hold their own Ref and test it on every call, because the camera may be gone
  // before the tween ends.
  engine::Ref<engine::Camera> camera = mainCamera;
  if (!camera) return;
  engine::Tween::To([camera] { return camera ? camera->fieldOfView : 0.0f; },
                    [camera](float v) {
                      if (camera) camera->fieldOfView = v;
                    },
                    to, duration)
      .SetDelay(delay)
      .SetTarget(camera.get());
}

void MainCameraManager::ReSetPos() {
  // Levels count from 1 and arenas from 0, so level 1 stands at index 0.
  transform()->localPosition = RigPosition(AppData::Instance().curLevel - 1);
  transform()->localRotation = engine::Transform::Euler({kRigTilt, 0.0f, 0.0f});
  TweenFieldOfView(kFieldOfView, 1.0f);
}

void MainCameraManager::MoveCamera(int level) {
  if (BattleView* view = BattleView::Instance()) view->HideTopUI(int(kTopUiHidden));
  isRotaing = true;
  if (PlaneManager* planes = PlaneManager::Instance()) planes->ChangeSkyBox(level);
  engine::Tween::LookAt(transform(), ArenaCentre(), 1.0f);
  glm::vec3 from = transform()->position();
  engine::Ref<MainCameraManager> self(this);
  // The path climbs 10 units above the starting point, then comes down to the new arena's rig
  // place. It runs from 0.5 s to 4.5 s, and its end brings the top UI back and clears isRotaing.
  engine::Tween::Path(transform(), {from + glm::vec3(0.0f, 10.0f, 0.0f), RigPosition(level)}, 4.0f, 10)
      .SetDelay(0.5f)
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete([self] {
        if (!self) return;
        if (BattleView* view = BattleView::Instance()) view->HideTopUI(0);
        self->isRotaing = false;
      });
  // The view widens to 100 from 0.5 s to 2.5 s, and the second tween narrows it to 60 from 2.5 s
  // to 4.5 s, ending together with the path.
  TweenFieldOfView(kFlightFieldOfView, 2.0f, 0.5f);
  engine::Tween::Rotate(transform(), glm::vec3(kRigTilt, 0.0f, 0.0f), 3.0f).SetDelay(2.0f);
  TweenFieldOfView(kFieldOfView, 2.0f, 2.5f);
  SendStartPlay();
}

void MainCameraManager::RotaAround(int /*curBatch*/) {
  isRotaing = true;
  // A turn still pending is dropped first; two running together would each add their steps and
  // carry the rig past the next stage.
  StopCoroutine(rota);
  rota = StartCoroutine(IRota());
}

engine::Routine MainCameraManager::IRota() {
  co_await engine::NextFrame{};
  co_await engine::WaitForSeconds{kTurnDelay};
  engine::WaitUntil tipClosed{[] { return !GuideTipShown(); }};
  // The wait comes before PrepareTurn, so the old stage's targets and the knife count stay
  // untouched while the tip is open.
  co_await tipClosed;
  PrepareTurn();
  // Read once, so that all the steps share one pivot even if the arena's position changes during
  // the turn.
  glm::vec3 centre = ArenaCentre();
  for (int step = 0; step < kTurnSteps; ++step) {
    // One degree a frame makes 60 degrees in 60 frames, so the turn's length follows the frame
    // rate: about 1 s at 60 frames a second.
    transform()->RotateAround(centre, {0.0f, -1.0f, 0.0f}, 1.0f);
    co_await engine::NextFrame{};
  }
  Arrive();
}

// Before the turn: a full set of knives, a short zoom, and the old stage's leftovers gone.
void MainCameraManager::PrepareTurn() {
  TargetManager* level = TargetManager::Instance();
  bool tutorial = TutorialMode::BattleOn();
  if (tutorial && level && level->curBatch == 1 && mainLight) {
    engine::Ref<engine::Light> light = mainLight;
    engine::Tween::To([light] { return light ? light->intensity : 0.0f; },
                      [light](float v) {
                        if (light) light->intensity = v;
                      },
                      kDimmedLight, 1.0f)
        .SetTarget(light.get());
  }
  if (BattleView* view = BattleView::Instance()) view->HideRedKnife();
  DynamicData::Instance().curKnifeCount = tutorial ? kTutorialKnives : kStageKnives;
  TweenFieldOfView(kTurnFieldOfView, 0.5f);
  // Delayed by the length of the first tween, so the zoom goes in to 57 and then back to 60
  // without the two overlapping.
  TweenFieldOfView(kFieldOfView, 0.5f, 0.5f);
  if (level) level->ClearTarget();
}

void MainCameraManager::Arrive() {
  isRotaing = false;
  DynamicData& run = DynamicData::Instance();
  TargetManager* level = TargetManager::Instance();
  bool bossStage = level && level->curBatch == run.sumBatch;
  if (bossStage) {
    SoundManager::PlaySound(BossShow);
    if (level->weather) level->weather->SetActive(true);
    ShockCamera(4);
    if (BattleView* view = BattleView::Instance()) view->ShowBossTip();
  }
  if (level && ThemeId() == kSwampTheme && (level->curBatch == level->ranBatch || bossStage)) {
    for (const auto& effect : lavy)
      if (effect) effect->SetActive(true);
    // Restarting the timer gives these effects their full 3 s; an earlier pending hide would
    // otherwise cut them short.
    StopCoroutine(hideScenery_);
    hideScenery_ = StartCoroutine(IHideScenery());
  }
  if (TutorialMode::BattleOn() && level) {
    if (level->curBatch <= 1) {
      // Target smashes rather than holds the knife once hitFire reaches 3, so the first hit of
      // this tutorial stage already breaks its target.
      run.hitFire = 3;
      run.curKnifeAngle = 0.0f;
    }
    // The skill guide is asked for on batch 2 alone, and not if it is done or already running.
    if (!TutorialMode::IsDone(GuideId::Skill) && level->curBatch == 2 && !run.isGuideSkilling)
      if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(EventKey::GuideSkill);
  }
  BattleFlow::Instance().StageReached(bossStage);
  if (level) level->ChangeKnife();
  if (BattleView* view = BattleView::Instance()) {
    view->ShowCurBatch();
    view->HideRedKnife();
    view->Refresh();
  }
  // After a revive no start event is sent.
  if (!run.isRelive) SendStartPlay();
}

engine::Routine MainCameraManager::IHideScenery() {
  co_await engine::WaitForSeconds{kSwampSeconds};
  HideScenery();
}

void MainCameraManager::HideScenery() {
  for (const auto& effect : lavy)
    if (effect) effect->SetActive(false);
}

void MainCameraManager::ShockCamera(int value) {
  if (anim) anim->Play("Camera" + std::to_string(value));
}

void MainCameraManager::SendStartPlay() {
  TargetManager* level = TargetManager::Instance();
  Analytics::Battle battle;
  battle.level = AppData::Instance().curLevel;
  // A curBatch of 0 is reported as batch 1; a reported 0 means there was no TargetManager.
  battle.batch = level ? level->curBatch + 1 : 0;
  battle.batchCount = level ? level->sumBatch : 0;
  battle.coinLevel = DynamicData::Instance().isCoinLevel;
  Analytics::StartPlay(battle).Send();
}
