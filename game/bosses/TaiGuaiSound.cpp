/*
 * Plays sound, shake and dust on the animation's cues, registered by name in Awake, and moves the
 * bar each frame.
 */
#include "game/bosses/TaiGuaiSound.h"

#include "game/assets/SoundManager.h"
#include "game/battle/MainCameraManager.h"
#include "game/core/DynamicData.h"

namespace {

constexpr int kShockLanding = 3;

}  // namespace

void TaiGuaiSound::Awake() {
  RegisterMessage("ShowUp", [this](const std::string&) { ShowUp(); });
  RegisterMessage("ShowDown", [this](const std::string&) { ShowDown(); });
}

void TaiGuaiSound::Update() {
  // Skipped unless both are set; the offset is added in local coordinates, so both need the same
  // parent space.
  if (bossTran && bossHp)
    bossHp->transform()->localPosition = bossTran->localPosition + glm::vec3(0.0f, kBarLift, 0.0f);
}

void TaiGuaiSound::ShowUp() {
  if (!DynamicData::Instance().isAirportManager) SoundManager::PlaySound(BossUp);
}

void TaiGuaiSound::ShowDown() {
  // With isAirportManager set the landing is silent and without a shake, but the particles still
  // play.
  if (!DynamicData::Instance().isAirportManager) {
    SoundManager::PlaySound(BossDown);
    if (MainCameraManager* rig = MainCameraManager::Instance()) rig->ShockCamera(kShockLanding);
  }
  if (particle) particle->Play();
}
