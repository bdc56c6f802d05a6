/*
 * Puts the witch at her start place and glides her while her stage is current.
 */
#include "game/bosses/Witch.h"

#include "engine/core/Time.h"

void Witch::Start() {
  rigid = GetComponent<engine::Rigidbody>();
  transform()->localPosition = kStartPlace;
  BaseBoss::Start();
}

void Witch::Update() {
  if (OnBossStage()) {
    // A reference, so only x changes and her height stays.
    glm::vec3& p = transform()->localPosition;
    p.x = glide.Step(p.x, engine::Time::unscaledDeltaTime);
  }
  BaseBoss::Update();
}

void Witch::OnTriggerEnter(engine::Collider* other) {
  // The base handler is not called; only ground contacts count here.
  if (!other || other->gameObject()->tag != "Plane" || !hitPoints.alive()) return;
  if (effect) effect->Play();
  PlayLanding(isJump);
}

void Witch::HideBoss() {
  BaseBoss::HideBoss();
  LeaveBrokenShell(taoguai.get(), posui.get());
}
