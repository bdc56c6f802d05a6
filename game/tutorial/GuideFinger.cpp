#include "game/tutorial/GuideFinger.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

void GuideFinger::Play() {
  const glm::vec2 side = Side();
  if (hand) hand->localScale = {side.x, side.y, 1.0f};
  if (hint) hint->localPosition = {hintOffset.x * side.x, hintOffset.y * side.y, 0.0f};
  Tap(side);
  if (particle) particle->Play();
}

void GuideFinger::OnDisable() {
  if (hand) engine::Tween::Kill(hand.get());
}

// Pointing up and left suits a point in the upper left; elsewhere the hand is mirrored to come from the
// centre's side (the canvas's origin is its centre).
glm::vec2 GuideFinger::Side() const {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) return {1.0f, 1.0f};
  const glm::vec4 at = rect->localToCanvasMatrix() * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  return {at.x > 0.0f ? -1.0f : 1.0f, at.y < 0.0f ? -1.0f : 1.0f};
}

// The hand taps along its pointing direction and back, forever.
void GuideFinger::Tap(glm::vec2 side) {
  if (!hand) return;
  engine::Tween::Kill(hand.get());
  hand->localPosition = glm::vec3(0.0f);
  engine::Tween::LocalMove(hand.get(), {-kTapReach * side.x, kTapReach * side.y, 0.0f}, kTapSeconds)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(true);
}
