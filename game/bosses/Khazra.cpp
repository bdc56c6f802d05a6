/*
 * Moves the swamp boss by code. Update reveals it, parks it under the water once it has sunk, and
 * starts a leap whenever KhazraLeap says one is due. The leap itself runs in the UpdateGravity
 * coroutine, which has no end of its own; the next leap or HideBoss stops it through upGravity.
 */
#include "game/bosses/Khazra.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/assets/SoundManager.h"
#include "game/battle/BattleFlow.h"
#include "game/battle/KnifeManager.h"
#include "game/battle/MainCameraManager.h"
#include "game/core/DynamicData.h"

namespace {

constexpr float kPopScale = 1.1f;
constexpr float kRestScale = 1.0f;
constexpr float kPopSeconds = 0.07f;
constexpr int kShockReveal = 4;

}  // namespace

void Khazra::Start() {
  rigid = GetComponent<engine::Rigidbody>();
  BaseBoss::Start();
}

void Khazra::Update() {
  DynamicData& run = DynamicData::Instance();
  if (run.isShowBoss) {
    BattleFlow::Instance().BossEntered();
    ShowBoss();
    // This latches the reveal, so the leaps go on after the run's flag is cleared.
    isShowBoss = true;
  }
  if (OnBossStage() && isShowBoss) {
    // The fall is still running here: each time it passes -2.2 the boss is put back at -2, until
    // the next leap replaces the fall.
    if (KhazraLeap::Sunk(transform()->localPosition.y)) {
      transform()->localPosition = leap.HeldPlace();
      isJump = true;
    }
    if (leap.Tick(engine::Time::unscaledDeltaTime)) Leap();
  }
  BaseBoss::Update();
}

void Khazra::Leap() {
  if (rigid) rigid->SetVelocity(glm::vec3(0.0f));
  // Without the stop, the old fall and the new leap would both move the boss.
  StopCoroutine(upGravity);
  upGravity = StartCoroutine(UpdateGravity(glm::vec3(0.0f, jump_speed * KhazraLeap::kLeapFactor, 0.0f)));
}

engine::Routine Khazra::UpdateGravity(glm::vec3 velocity) {
  bool first = true;
  while (true) {
    // The first step moves at the full leap speed, 10 * 0.7 = 7 units per second by default;
    // gravity then ends the rise after about 7 / 4.8069 = 1.46 s, some 5 units up.
    if (!first) velocity += glm::vec3(0.0f, -KhazraLeap::kGravity * engine::Time::deltaTime, 0.0f);
    first = false;
    transform()->localPosition += velocity * engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
}

void Khazra::ShowBoss() {
  BaseBoss::ShowBoss();
  ReliveHp();
  if (MainCameraManager* rig = MainCameraManager::Instance()) rig->ShockCamera(kShockReveal);
  BattleFlow::Instance().BossEntered();
}

void Khazra::OnTriggerEnter(engine::Collider* other) {
  if (other && other->gameObject()->tag == "Water" && hitPoints.alive()) {
    if (!WorkshopShown()) {
      SoundManager::PlaySound(LayaDownUp);
      Splash();
    }
    isJump = false;
  }
  TakeSkillHit(other);
}

void Khazra::Splash() {
  engine::GameObject* holder = gameObject()->parent();
  if (!zhaozeEffect || !holder) return;
  engine::GameObject* splash = engine::Prefab::Instantiate(*zhaozeEffect, holder);
  if (!splash) return;
  splash->SetActive(true);
  splash->transform()->localPosition = transform()->localPosition + glm::vec3(0.0f, kSplashLift, 0.0f);
}

void Khazra::HideBoss() {
  BaseBoss::HideBoss();
  StopCoroutine(upGravity);
  LeaveBrokenShell(taoguai.get(), posui.get());
}

void Khazra::ScaleBoss() {
  engine::Transform* t = transform();
  engine::Sequence::Create()
      .Append(engine::Tween::Scale(t, kPopScale, kPopSeconds))
      .Append(engine::Tween::Scale(t, kRestScale, kPopSeconds))
      .SetTarget(t);
}
