#include "game/tutorial/GuideFinger.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void GuideFinger::Play() {
  const glm::vec2 side = Side();
  if (hand) hand->localScale = {side.x, side.y, 1.0f};
  PlaceHint(side);
  Tap(side);
  if (particle) particle->Play();
}

// Beside the hand, moved sideways as far as it takes to stay on the screen.
void GuideFinger::PlaceHint(glm::vec2 side) {
  if (!hint) return;
  hint->localPosition = {hintOffset.x * side.x, hintOffset.y * side.y, 0.0f};
  auto* rect = dynamic_cast<engine::RectTransform*>(hint.get());
  if (!rect) return;
  const float halfScreen = engine::Canvas::kReferenceResolution.x * 0.5f;
  const float halfWidth = rect->rect().size.x * 0.5f;
  const float x = (rect->localToCanvasMatrix() * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)).x;
  const float inside = std::clamp(x, -halfScreen + halfWidth, halfScreen - halfWidth);
  hint->localPosition.x += inside - x;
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
