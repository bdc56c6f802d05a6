#include "game/bosses/Witch.h"

#include "engine/core/Time.h"
#include "game/assets/SoundManager.h"

void Witch::Start() {
  rigid = GetComponent<engine::Rigidbody>();
  transform()->localPosition = kStartPlace;
  BaseBoss::Start();
}

void Witch::Update() {
  if (OnBossStage()) {
    glm::vec3& p = transform()->localPosition;
    p.x = glide.Step(p.x, engine::Time::unscaledDeltaTime);
  }
  BaseBoss::Update();
}

void Witch::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->tag != "Plane" || !hitPoints.alive()) return;
  if (effect) effect->Play();
  if (isJump) {
    SoundManager::PlaySound(BossUp);
    isJump = false;
  } else {
    SoundManager::PlaySound(BossDown);
  }
}

void Witch::HideBoss() {
  BaseBoss::HideBoss();
  if (taoguai) taoguai->SetActive(false);
  if (posui) {
    posui->SetActive(true);
    MoveInto(posui.get(), TargetPoint());
  }
  MoveInto(gameObject()->parent(), TargetPoint());
}
