/*
 * Reveals the snow boss in one go: body and jump animation, full hit points, snow burst and camera
 * shake, with the hit point display following by coroutine. Landings reach Landed from this
 * object's own trigger or from the moving part, and HideBoss swaps taoguai for posui.
 */
#include "game/bosses/Semicircle.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/assets/SoundManager.h"
#include "game/battle/BattleFlow.h"
#include "game/battle/MainCameraManager.h"
#include "game/core/DynamicData.h"

namespace {

constexpr float kBodyPop = 0.47f;
constexpr float kBodyRest = 0.45f;
constexpr float kPopSeconds = 0.1f;
constexpr float kBackSeconds = 0.07f;
constexpr int kShockReveal = 4;

}  // namespace

void Semicircle::Update() {
  BaseBoss::Update();
  if (DynamicData::Instance().isShowBoss && OnBossStage()) ShowBoss();
}

void Semicircle::ShowBoss() {
  BaseBoss::ShowBoss();
  if (taoguai) taoguai->SetActive(true);
  if (bossBody)
    if (auto* anim = bossBody->GetComponent<engine::Animator>()) anim->Play(kJumpState);
  SetHp(BossHitPoints::kFull);
  ReliveHp();
  MoveInto(bigBaiqiu.get(), CurrentKills());
  if (MainCameraManager* rig = MainCameraManager::Instance()) rig->ShockCamera(kShockReveal);
  if (bigBaiqiu) bigBaiqiu->SetActive(true);
  StartCoroutine(IGo());
  BattleFlow::Instance().BossEntered();
}

engine::Routine Semicircle::IGo() {
  co_await engine::WaitForSeconds{kGoDelay};
  IsGo();
}

void Semicircle::OnTriggerEnter(engine::Collider* other) {
  BaseBoss::OnTriggerEnter(other);
  if (other && other->gameObject()->tag == "Plane") Landed(false);
}

void Semicircle::Landed(bool evenInWorkshop) {
  if (!hitPoints.alive()) return;
  if (effect) effect->Play();
  // The workshop mutes only the sound, and evenInWorkshop overrides that; a dead boss has already
  // returned above, with neither dust nor sound.
  if (evenInWorkshop || !WorkshopShown()) SoundManager::PlaySound(BossDown);
}

void Semicircle::ScaleBoss() {
  if (!bossBody) return;
  engine::Transform* body = bossBody->transform();
  // The body rests at 0.45, not 1, so the pop must end there or a hit would leave the boss at
  // another size.
  engine::Sequence::Create()
      .Append(engine::Tween::Scale(body, kBodyPop, kPopSeconds))
      .Append(engine::Tween::Scale(body, kBodyRest, kBackSeconds))
      .SetTarget(body);
}

void Semicircle::HideBoss() {
  BaseBoss::HideBoss();
  if (taoguai) taoguai->SetActive(false);
  if (posui) posui->SetActive(true);
  MoveInto(posui.get(), CurrentKills());
  MoveInto(gameObject()->parent(), CurrentKills());
}
