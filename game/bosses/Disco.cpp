/*
 * Runs the disco boss: each frame it checks for the reveal, then counts down to the next teleport.
 * A teleport leaves a posed copy behind, moves the boss to a newly drawn place and turns the head
 * to match. Contacts go through BaseBoss first, and touching the ground adds the landing effect.
 */
#include "game/bosses/Disco.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Time.h"
#include "game/battle/BattleFlow.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/tutorial/TutorialMode.h"

namespace {

constexpr const char* kHitState = "Hit";
constexpr float kGhostTurn = 180.0f;
}  // namespace

void Disco::Start() {
  rigid = GetComponent<engine::Rigidbody>();
  BaseBoss::Start();
}

void Disco::Update() {
  BaseBoss::Update();
  DynamicData& run = DynamicData::Instance();
  if (run.isShowBoss && OnBossStage()) ShowBoss();
  // The countdown runs even while a teleport is barred, so one that falls due for a dead boss or
  // in the tutorial battle is dropped, not postponed.
  const bool due = teleport.Tick(engine::Time::unscaledDeltaTime);
  if (due && hitPoints.alive() && !TutorialMode::BattleOn()) BossMove();
}

void Disco::ShowBoss() {
  BaseBoss::ShowBoss();
  BattleFlow::Instance().BossEntered();
  if (bossBody) bossBody->SetActive(true);
  if (hpBar) hpBar->SetActive(true);
  ReliveHp();
}

void Disco::BossMove() {
  // The ghost comes first because it copies the position that the next lines overwrite.
  LeaveGhost();
  engine::Transform* t = transform();
  t->localPosition = DiscoTeleport::NextPlace(arc, t->localPosition);
  if (bossHead) bossHead->SetLocalEulerAngles({0.0f, DiscoTeleport::HeadYaw(t->localPosition.x), 0.0f});
}

// The afterimage stands where the boss was, in the pose it had.
void Disco::LeaveGhost() {
  engine::GameObject* holder = gameObject()->parent();
  if (!bossGhost || !holder) return;
  engine::GameObject* ghost = engine::Prefab::Instantiate(*bossGhost, holder);
  if (!ghost) return;
  ghost->SetActive(true);
  engine::Transform* g = ghost->transform();
  g->localPosition = transform()->localPosition;
  g->SetLocalEulerAngles({0.0f, kGhostTurn, 0.0f});
  // Child 0 is posed like the body and child 1 like the head; a missing child only loses its pose.
  if (ghost->childCount() > 0 && bossBody && bossBody->childCount() > 0)
    ghost->GetChild(0)->transform()->localRotation = bossBody->GetChild(0)->transform()->localRotation;
  if (ghost->childCount() > 1)
    ghost->GetChild(1)->transform()->SetLocalEulerAngles(
        {0.0f, DiscoTeleport::HeadYaw(transform()->localPosition.x), 0.0f});
}

void Disco::OnTriggerEnter(engine::Collider* other) {
  BaseBoss::OnTriggerEnter(other);
  if (!other || other->gameObject()->tag != "Plane" || !hitPoints.alive()) return;
  if (effect) effect->Play();
  // The workshop holds back only PlayLanding; the effect has been started by then.
  if (WorkshopShown()) return;
  PlayLanding(isJump);
}

void Disco::HideBoss() {
  BaseBoss::HideBoss();
  LeaveBrokenShell(taoguai.get(), posui.get());
}

void Disco::ScaleBoss() {
  BaseBoss::ScaleBoss();
  if (bossAnim) bossAnim->Play(kHitState);
}
