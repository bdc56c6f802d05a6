/*
 * Carries a boss from its first hit to the win dialog. Every frame HitTest measures the flying
 * knife's tip against the boss collider, while OnTriggerEnter handles skill fans; both hand an id
 * to hitPoints, and the resulting change goes through Apply. A hurt boss is followed by a new
 * knife; a dead one opens the pending win, is hidden, and starts IClearance, a coroutine that
 * steps through the coin level, the box, the next arena and the dialog. Streak, knife count and
 * coin time are shared through DynamicData, and TargetManager supplies the current stage and its
 * leftovers holders.
 */
#include "game/bosses/BaseBoss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/assets/SoundManager.h"
#include "game/battle/BatchItem.h"
#include "game/battle/BattleFlow.h"
#include "game/battle/BattleView.h"
#include "game/battle/Knife.h"
#include "game/battle/KnifeManager.h"
#include "game/battle/KnifeSkillMove.h"
#include "game/battle/MainCameraManager.h"
#include "game/battle/TargetManager.h"
#include "game/bosses/BoomBoss.h"
#include "game/bosses/BossHp.h"
#include "game/bosses/BossStageMove.h"
#include "game/bosses/LevelWin.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/scenery/PlaneManager.h"
#include "game/sdk/Analytics.h"
#include "game/sdk/SDKTool.h"
#include "game/tutorial/TutorialMode.h"

namespace {

using engine::GameObject;
using engine::Tween;

constexpr float kPopScale = 1.3f;
// A pop ends at this scale, not at 1, so a boss that has been hit stays slightly enlarged.
constexpr float kRestScale = 1.2f;
constexpr float kPopSeconds = 0.07f;
constexpr int kShockHit = 3;
constexpr int kShockDeath = 4;
constexpr int kVibrateMs = 50;
constexpr float kFirstWait = 0.6f;
constexpr float kStageMoveSeconds = 1.0f;
constexpr float kBannerWait = 2.5f;
constexpr int kCoinLevelKnives = 100;
constexpr float kCoinLevelAngle = 90.0f;
constexpr int kSwipeGuide = 6;
constexpr const char* kSwipeGuideName = "滑动射击";
constexpr glm::vec3 kBoxLook{0.0f, 1.2f, 0.0f};
constexpr float kRigTurnSeconds = 1.5f;
constexpr float kZoomDelay = 1.0f;
constexpr float kZoomFieldOfView = 50.0f;
constexpr float kZoomSeconds = 1.2f;
// Outlasts the camera work begun in EndCoinLevel: the turn takes 1.5 seconds and the zoom ends at
// 1.0 + 1.2 = 2.2, so both are over before the box is turned toward the rig.
constexpr float kBoxWait = 2.5f;
constexpr float kHornWait = 0.2f;
constexpr int kTutorialArena = 1;
constexpr float kArenaWait = 1.7f;
constexpr float kOpenWait = 1.0f;

void SetActive(const engine::Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void ClearStand() {
  if (KnifeManager* stand = KnifeManager::Instance()) stand->ClearKnife();
}

void Shock(int value) {
  if (MainCameraManager* rig = MainCameraManager::Instance()) rig->ShockCamera(value);
}

}  // namespace

void BaseBoss::Start() {
  SetHp(BossHitPoints::kFull);
  // Apply returns without drawing when nothing changed, so the hearts and bar are drawn here as
  // well.
  ShowHp();
}

void BaseBoss::SetHp(int v) { Apply(hitPoints.Set(v)); }

void BaseBoss::Apply(BossHitPoints::Change change) {
  if (change == BossHitPoints::Change::None) return;
  ShowHp();
  if (change == BossHitPoints::Change::Hurt) {
    Shock(kShockHit);
    SoundManager::PlaySound(Hit3);
    StartCoroutine(IShowKnife());
    return;
  }
  Shock(kShockDeath);
  if (SDKTool* sdk = SDKTool::Instance()) sdk->Vibrations(kVibrateMs, AppData::Instance().isShock);
  BattleFlow::Instance().BossKilled();
  // Opened ahead of the clearance, because isClearing and OnApplicationFocus both rely on the win
  // being pending from the death on.
  LevelWin::Instance().Begin();
  stage_ = StageNode();
  HideBoss();
  Clearance();
}

// Hearts go out from the front of the list: with 1 of 3 points left, lost is 2 and hearts 0 and 1
// are hidden. It never lights a heart again; ReliveHp does that.
void BaseBoss::ShowHp() {
  const int lost = BossHitPoints::kFull - hp();
  for (int i = 0; i < int(hearts.size()); ++i)
    if (i < lost) SetActive(hearts[i], false);
  if (bossHp) bossHp->SetHp(hp());
}

void BaseBoss::ReliveHp() {
  for (const auto& heart : hearts) SetActive(heart, true);
}

void BaseBoss::ShowBoss() {
  SetHp(BossHitPoints::kFull);
  ShowHp();
  BattleFlow::Instance().BossShown();
}

void BaseBoss::ScaleBoss() {
  engine::Transform* t = transform();
  engine::Sequence::Create()
      .Append(Tween::Scale(t, kPopScale, kPopSeconds))
      .Append(Tween::Scale(t, kRestScale, kPopSeconds))
      .SetTarget(t);
}

// Relies on the knife HitTest has just stored; its id is what limits one knife to one point.
void BaseBoss::LossHp() {
  if (knife) Apply(hitPoints.TakeFrom(knife->id));
}

void BaseBoss::ShowKnife() {
  if (TargetManager* level = TargetManager::Instance()) level->ShowKnife();
}

engine::Routine BaseBoss::IShowKnife() {
  co_await engine::WaitForSeconds{kNextKnifeDelay};
  ShowKnife();
}

void BaseBoss::HideGuide() {
  if (BattleView* view = BattleView::Instance()) view->ShowSwipeGuide(false);
}

bool BaseBoss::OnBossStage() {
  const TargetManager* level = TargetManager::Instance();
  // DynamicData's sumBatch leaves out the boss batch, so it equals the boss's index: with five
  // target batches at 0 to 4, the boss stands at 5.
  return level && level->curBatch == DynamicData::Instance().sumBatch;
}

bool BaseBoss::WorkshopShown() { return DynamicData::Instance().isAirportManager; }

GameObject* BaseBoss::TargetPoint() {
  const TargetManager* level = TargetManager::Instance();
  return level ? level->targetPoint.get() : nullptr;
}

GameObject* BaseBoss::CurrentKills() {
  const TargetManager* level = TargetManager::Instance();
  return level ? level->CurrentKills() : nullptr;
}

void BaseBoss::MoveInto(GameObject* object, GameObject* holder) {
  if (object && holder) object->SetParent(holder, true);
}

void BaseBoss::LeaveBrokenShell(GameObject* shell, GameObject* pieces) {
  if (shell) shell->SetActive(false);
  if (pieces) {
    pieces->SetActive(true);
    MoveInto(pieces, TargetPoint());
  }
  MoveInto(gameObject()->parent(), TargetPoint());
}

void BaseBoss::PlayLanding(bool& isJump) {
  SoundManager::PlaySound(isJump ? BossUp : BossDown);
  isJump = false;
}

void BaseBoss::PlaceOnStage(GameObject* object, GameObject* holder) {
  const TargetManager* level = TargetManager::Instance();
  const BatchItem* container = level ? level->GetBatchItem() : nullptr;
  // Without a container there is no stage to measure from, so the object just changes parent and
  // keeps its world place.
  if (!object || !holder || !container) return MoveInto(object, holder);
  // Read before the parent changes. A position local to the boss's holder also holds in the
  // container, because PlaceBatch sets that holder at the container's origin without rotation.
  const glm::vec3 local = object->transform()->localPosition;
  object->SetParent(holder, false);
  object->transform()->SetPosition(container->transform()->TransformPoint(local));
  object->transform()->SetRotation(container->transform()->rotation());
}

void BaseBoss::Update() { HitTest(); }

void BaseBoss::HitTest() {
  TargetManager* level = TargetManager::Instance();
  if (!level || !(OnBossStage() || WorkshopShown()) || !hitPoints.alive() || !bossCollider) return;
  Knife* flying = level->GetKnife();
  if (!flying) return;
  // knife and pos are refreshed whenever a knife is found, before the reach is checked, so neither
  // of them is proof of a hit.
  knife = flying;
  const glm::vec3 tip = flying->topKnife ? flying->topKnife->position() : flying->transform()->position();
  pos = bossCollider->ClosestPoint(tip);
  if (glm::distance(pos, tip) > kHitReach || !flying->_isLaunching() || flying->isHitBoss) return;
  if (flying->isHit()) {
    engine::Log::Error(kFinishedKnife);
    return;
  }
  // Set before the point is taken, so later frames of the same knife stop at the check above.
  flying->isHitBoss = true;
  DynamicData& run = DynamicData::Instance();
  // hitFire still holds the streak before this hit: at 2 the knife sticks and the streak becomes
  // 3, so the next one flies through.
  if (run.hitFire < kStickingStreak)
    Stick(flying);
  else
    flying->FireHitBoss();
  // Read before LossHp, which can kill the boss and run HideBoss within the call; the score pop-up
  // still needs this place.
  const glm::vec3 at = flying->transform()->position();
  LossHp();
  ScaleBoss();
  run.skillRate += kSkillCharge;
  run.hitFire += 1;
  if (BattleView* view = BattleView::Instance()) view->ShowAdScore(run.hitFire, at);
}

void BaseBoss::Stick(Knife* hit) {
  hit->SetParentKnife();
  // Hanging under knifePoint makes the stuck knife follow the boss.
  if (knifePoint) hit->gameObject()->SetParent(knifePoint->gameObject(), true);
}

bool BaseBoss::SkillId(engine::Collider* other, int& id) {
  if (!other || other->gameObject()->tag != "Skill") return false;
  const KnifeSkillMove* skill = other->gameObject()->GetComponentInParent<KnifeSkillMove>();
  // A "Skill" object with no KnifeSkillMove on it or above it still counts as a skill hit, with id
  // 0.
  id = skill ? skill->id : 0;
  return true;
}

void BaseBoss::TakeSkillHit(engine::Collider* other) {
  int fan = 0;
  // The knives of a fan share one id, so the first to touch takes the point and the rest are
  // refused here, which also spares the boss repeated pops.
  if (SkillId(other, fan) && hitPoints.alive() && fan != hitPoints.lastHitKnifeId) {
    Apply(hitPoints.TakeFrom(fan));
    ScaleBoss();
  }
  // Outside the branch on purpose of order: it sees the result of the point just taken, and also
  // runs for other colliders that enter a dead boss.
  if (!hitPoints.alive()) ClearStand();
}

void BaseBoss::OnTriggerEnter(engine::Collider* other) { TakeSkillHit(other); }

void BaseBoss::OnApplicationFocus(bool hasFocus) {
  if (hasFocus || !LevelWin::Instance().pending()) return;
  LevelWin::Instance().Settle();
  AppData::Instance().SaveData();
}

// Quitting counts as losing focus, so a win still pending is settled and saved.
void BaseBoss::OnApplicationQuit() { OnApplicationFocus(false); }

void BaseBoss::HideBoss() {
  SoundManager::PlaySound(KillBoss);
  Analytics::BossKilled().Send();
  if (boomBoss) {
    boomBoss->gameObject()->SetActive(true);
    // Moved out of the boss so the explosion does not depend on the boss's own objects;
    // ClearTarget destroys it later with the other leftovers.
    MoveInto(boomBoss->gameObject(), CurrentKills());
    boomBoss->Boom();
  }
  if (bossCollider) bossCollider->SetEnabled(false);
  // Only the body and the collider are switched off here, since this component still has to run
  // the clearance.
  SetActive(bossBody, false);
}

void BaseBoss::Clearance() {
  // A repeated call restarts the sequence instead of running two side by side.
  StopCoroutine(nextLevel);
  nextLevel = StartCoroutine(IClearance());
}

bool BaseBoss::isClearing() const { return LevelWin::Instance().pending() && !hitPoints.alive(); }

engine::Routine BaseBoss::IClearance() {
  co_await engine::NextFrame{};
  co_await engine::WaitForSeconds{kFirstWait};
  // The slide takes 1.0 second and so ends within the 2.5-second banner wait, before
  // StartCoinLevel reads the stage's place.
  MoveStageBack();
  if (BattleView* view = BattleView::Instance()) view->ShowSuperAwardTip();
  co_await engine::WaitForSeconds{kBannerWait};

  StartCoinLevel();
  co_await engine::NextFrame{};
  DynamicData& run = DynamicData::Instance();
  if (BattleView* view = BattleView::Instance()) view->CoinTimeBackPoint();
  // Unscaled time keeps the coin level's length independent of the game's time scale. If
  // pigShowTime is already zero or less, the level ends at once.
  while (run.pigShowTime > 0.0f) {
    run.pigShowTime -= engine::Time::unscaledDeltaTime;
    co_await engine::NextFrame{};
  }

  EndCoinLevel();
  co_await engine::WaitForSeconds{kBoxWait};
  ShowBox();
  co_await engine::WaitForSeconds{kHornWait};
  if (box) {
    // LookAt in ShowBox may tilt the box toward the rig; keeping only the yaw stands it upright
    // while it still faces that way.
    const float yaw = box->transform()->localEulerAngles().y;
    box->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
  }
  co_await engine::NextFrame{};
  if (TargetManager* level = TargetManager::Instance()) level->ShowKnifeStage();
  // The lid is found by position, as child 1, so the order of the box's children in the template
  // matters.
  GameObject* lid = box && box->childCount() > 1 ? box->GetChild(1) : nullptr;
  if (lid) lid->SetActive(true);
  SoundManager::PlaySound(OpenBox);
  co_await engine::NextFrame{};
  if (PlaneManager* planes = PlaneManager::Instance())
    planes->CreatPlane(TutorialMode::BattleOn() ? kTutorialArena : AppData::Instance().curLevel - 1);
  co_await engine::WaitForSeconds{kArenaWait};
  engine::Ref<GameObject> opened(lid);
  if (opened && opened->childCount() > 0) opened->GetChild(0)->SetActive(false);
  co_await engine::WaitForSeconds{kOpenWait};
  if (BattleView* view = BattleView::Instance()) view->ShowWin();
}

// A missing parent anywhere on the climb gives null, and MoveStageBack then does nothing.
engine::Transform* BaseBoss::StageNode() const {
  GameObject* holder = gameObject()->parent();
  GameObject* container = holder ? holder->parent() : nullptr;
  GameObject* stage = container ? container->parent() : nullptr;
  return stage ? stage->transform() : nullptr;
}

// Themes 1 and 3 shifted the boss stage along the ring; it goes back to its regular place. The node is the one
// the boss stood in: the death has since moved the holder (a disco's, a swamp boss's, a witch's) into the
// level's leftovers, and three parents up from there is the arena itself.
void BaseBoss::MoveStageBack() {
  const TargetManager* level = TargetManager::Instance();
  if (!level || !stage_ || !BossStageMove::Moves(level->id)) return;
  if (auto place = BossStageMove::RingPlace(level->sumBatch)) Tween::LocalMove(stage_.get(), *place, kStageMoveSeconds);
}

void BaseBoss::StartCoinLevel() {
  DynamicData& run = DynamicData::Instance();
  BattleFlow::Instance().CoinLevelStarted();
  SetActive(coinLevel, true);
  PlaceOnStage(coinLevel.get(), CurrentKills());
  // Added to what is left, so 4 remaining knives become 104.
  run.curKnifeCount += kCoinLevelKnives;
  run.curKnifeAngle = kCoinLevelAngle;
  if (TutorialMode::BattleOn()) {
    if (BattleView* view = BattleView::Instance()) view->ShowSwipeGuide(true);
    Analytics::Guide(kSwipeGuide, kSwipeGuideName).Send();
  }
  // Comes after the count and angle are set, so the stand's knife is replaced with the coin
  // level's values already in place.
  if (TargetManager* level = TargetManager::Instance()) level->ChangeKnife();
}

void BaseBoss::EndCoinLevel() {
  SetActive(coinLevel, false);
  BattleFlow::Instance().CoinLevelEnded();
  ClearStand();
  LevelWin::Instance().Advance();
  if (BattleView* view = BattleView::Instance()) view->HideCoinLevelHints();
  TurnRigToBox();
}

void BaseBoss::TurnRigToBox() {
  MainCameraManager* rig = MainCameraManager::Instance();
  GameObject* holder = gameObject()->parent();
  if (!rig || !holder) return;
  // The stand is cleared once more when the turn ends, which catches a knife put up since
  // EndCoinLevel cleared it.
  Tween::LookAt(rig->transform(), holder->transform()->position() + kBoxLook, kRigTurnSeconds).OnComplete(ClearStand);
  if (engine::Ref<engine::Camera> camera = rig->mainCamera) {
    // The tween outlives this call, so it holds the camera by Ref and checks it on each access. If
    // the camera is gone, the getter reports the final 50 degrees and the setter does nothing.
    Tween::To([camera] { return camera ? camera->fieldOfView : kZoomFieldOfView; },
              [camera](float v) {
                if (camera) camera->fieldOfView = v;
              },
              kZoomFieldOfView, kZoomSeconds)
        .SetDelay(kZoomDelay)
        .SetTarget(camera.get());
  }
}

void BaseBoss::ShowBox() {
  if (TargetManager* level = TargetManager::Instance()) level->ClearKnife();
  if (box) {
    box->SetActive(true);
    // Placed before LookAt, which needs the final position and replaces the rotation set here.
    PlaceOnStage(box.get(), TargetPoint());
    if (MainCameraManager* rig = MainCameraManager::Instance()) box->transform()->LookAt(rig->transform()->position());
  }
  SoundManager::PlaySound(Horn);
}
