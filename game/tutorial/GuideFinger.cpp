#include "game/tutorial/GuideFinger.h"

#include "engine/tween/Tween.h"

void GuideFinger::Play() {
  if (particle) particle->Play();
}

// The hand taps along its pointing direction (up and left) and back, forever.
void GuideFinger::OnEnable() {
  if (!hand) return;
  engine::Tween::Kill(hand.get());
  hand->localPosition = glm::vec3(0.0f);
  engine::Tween::LocalMove(hand.get(), {-kTapReach, kTapReach, 0.0f}, kTapSeconds)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(true);
}

void GuideFinger::OnDisable() {
  if (hand) engine::Tween::Kill(hand.get());
}
