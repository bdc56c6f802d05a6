/*
 * Answers the animation's two cues and, each frame, places the bar and the dust relative to the
 * body.
 */
#include "game/bosses/SnowBossSound.h"

#include "game/assets/SoundManager.h"
#include "game/battle/MainCameraManager.h"
#include "game/core/DynamicData.h"

namespace {

constexpr int kShockLanding = 3;

}  // namespace

void SnowBossSound::Awake() {
  RegisterMessage("ShowUp", [this](const std::string&) { ShowUp(); });
  RegisterMessage("ShowDown", [this](const std::string&) { ShowDown(); });
}

void SnowBossSound::Update() {
  if (!bossTran) return;
  // Local coordinates are copied across, so bar and dust line up with the body only within the
  // same parent space.
  const glm::vec3 at = bossTran->localPosition;
  if (bossHp) bossHp->transform()->localPosition = at + glm::vec3(0.0f, kBarLift, 0.0f);
  if (particle) particle->transform()->localPosition = at - glm::vec3(0.0f, kDustDrop, 0.0f);
}

void SnowBossSound::ShowUp() {
  if (!DynamicData::Instance().isAirportManager) SoundManager::PlaySound(BossUp);
  if (tirl) tirl->SetActive(true);
}

void SnowBossSound::ShowDown() {
  // isAirportManager mutes the sound and the shake only; the dust still plays and the trail is
  // still hidden.
  if (!DynamicData::Instance().isAirportManager) {
    SoundManager::PlaySound(BossDown);
    if (MainCameraManager* rig = MainCameraManager::Instance()) rig->ShockCamera(kShockLanding);
  }
  if (particle) particle->Play();
  if (tirl) tirl->SetActive(false);
}
