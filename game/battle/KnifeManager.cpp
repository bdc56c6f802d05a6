/*
 * Fills and empties the knife stand and fires the coin level's stream of knives. Every new knife
 * goes through Create, which picks the model, sets it under this object and gives it the next id.
 * The angle, streak and revive state come from DynamicData, where Knife leaves the angle of its
 * last throw. In the coin level, FixedUpdate aims the stand and throws its front knife while a
 * sweep lasts.
 */
#include "game/battle/KnifeManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/assets/SoundManager.h"
#include "game/battle/BattleFlow.h"
#include "game/battle/BattleView.h"
#include "game/battle/CoinAim.h"
#include "game/battle/Knife.h"
#include "game/battle/MainCameraManager.h"
#include "game/battle/TargetManager.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/tutorial/TutorialMode.h"

namespace {

constexpr int kSpecialKnife = 30;
constexpr int kFireStreak = 3;

int BatchCount() {
  TargetManager* level = TargetManager::Instance();
  return level ? level->GetBatchCount() : 0;
}

bool CameraTurning() {
  MainCameraManager* rig = MainCameraManager::Instance();
  return rig && rig->isRotaing;
}

}  // namespace

std::string KnifeManager::KnifePath(int model) { return "KnifePrefabs/Knife0" + std::to_string(model); }

void KnifeManager::OnEnable() { Become(this, this); }

void KnifeManager::Init() {
  DynamicData& run = DynamicData::Instance();
  // Before the battle runs, the knife count does not matter; once it runs, having no targets or no
  // knives left leads to KnivesOut.
  if ((BatchCount() != 0 && run.curKnifeCount != 0) || !run.isBegain) {
    CreatKnife();
    return;
  }
  BattleFlow::Instance().KnivesOut();
  // True only while no revive knife has been made yet.
  if (BattleView* view = BattleView::Instance()) view->OfferRevive(run.reliveCount == 0);
}

void KnifeManager::CreatKnife() {
  if (BatchCount() == 0 || GetKnife() || CameraTurning()) return;
  Create(DynamicData::Instance().curKnifeAngle);
}

void KnifeManager::ChangeKnife() {
  ClearKnife();
  Create(DynamicData::Instance().curKnifeAngle);
}

void KnifeManager::CreateCoinKnife() { Create(kCoinAngle); }

// Knives waiting for the end of the frame to go are taken off the stand at once, so the stand reads empty.
void KnifeManager::ClearKnife() {
  // Collected first, because detaching a knife changes the child list being walked.
  std::vector<engine::GameObject*> knives;
  for (const auto& child : gameObject()->children()) knives.push_back(child.get());
  for (engine::GameObject* knife : knives) {
    knife->SetActive(false);
    knife->SetParent(nullptr, true);
    engine::GameObject::Destroy(knife);
  }
}

Knife* KnifeManager::GetKnife() const {
  for (const auto& child : gameObject()->children()) {
    // A destroyed knife can remain a child until the frame ends and must not count as the one on
    // the stand.
    if (child->isDestroying()) continue;
    return child->GetComponent<Knife>();
  }
  return nullptr;
}

int KnifeManager::NextModel() {
  DynamicData& run = DynamicData::Instance();
  if (TutorialMode::BattleOn() && run.isGuideTip) return kSpecialKnife;
  if (run.isRelive) {
    // Asking for a model uses up a revive count, so this must be called just once for each knife
    // made.
    run.reliveCount += 1;
    return kSpecialKnife;
  }
  return AppData::Instance().curKnife;
}

Knife* KnifeManager::Create(float angle) {
  DynamicData& run = DynamicData::Instance();
  bool tutorialFire = TutorialMode::BattleOn() && run.isGuideTip && run.hitFire <= 2;
  int model = NextModel();
  engine::GameObject* made = engine::Resources::Instantiate(KnifePath(model), gameObject());
  Knife* knife = made ? made->GetComponent<Knife>() : nullptr;
  if (!knife) {
    engine::Log::Error("KnifeManager: no knife template " + KnifePath(model));
    if (made) engine::GameObject::Destroy(made);
    return nullptr;
  }
  made->transform()->localPosition = glm::vec3(0.0f);
  made->transform()->localRotation = engine::Transform::Euler({0.0f, 0.0f, angle});
  Knife::knifeIdMax += 1;
  knife->id = Knife::knifeIdMax;
  if (tutorialFire) {
    if (knife->fire) knife->fire->SetActive(true);
    // Lifts a streak of 0 to 2 straight to 3, so the checks below treat the tutorial's knife as a
    // burning one.
    run.hitFire = kFireStreak;
  }
  if (run.hitFire >= kFireStreak && knife->fire) knife->fire->SetActive(true);
  // Sounds only at exactly 3: at 4 the knife still burns, but silently.
  if (run.hitFire == kFireStreak) SoundManager::PlaySound(Fire);
  return knife;
}

void KnifeManager::FixedUpdate() {
  // Counts outside the coin level too, so the first coin throw seldom has to wait.
  knifeTimer += engine::Time::fixedDeltaTime;
  if (!DynamicData::Instance().isCoinLevel || !BattleView::IsSweeping()) return;
  FireCoinKnife();
}

void KnifeManager::CoinKnife() { FireCoinKnife(); }

// The stand turns with the drag; every 0.2 s the knife on it is thrown and a new one waits behind it.
void KnifeManager::FireCoinKnife() {
  DynamicData& run = DynamicData::Instance();
  run.curKnifeMgrAngle = CoinAim::MgrAngle(run.moveDis);
  transform()->SetLocalEulerAngles({0.0f, 0.0f, run.curKnifeMgrAngle + CoinAim::kUp});
  run.valueSlider = transform()->localEulerAngles().z;
  Knife* waiting = GetKnife();
  // Aiming above happens on every call; only the throw is held to the period, about five knives a
  // second.
  if (!waiting || knifeTimer <= kCoinFirePeriod) return;
  knifeTimer = 0.0f;
  // Create, unlike CreatKnife, accepts an occupied stand. The new knife is ready before
  // KnifeLaunch takes the front one away, so the stand does not run empty.
  CreateCoinKnife();
  waiting->KnifeLaunch();
}
