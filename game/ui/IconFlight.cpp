/*
 * Runs three tween chains side by side on one icon: the pulse, the spin and the two-leg move,
 * whose end alone reports arrival.
 */
#include "game/ui/IconFlight.h"

#include <cmath>
#include <utility>

#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kRingMin = 0.5f;
constexpr float kRingMax = 1.2f;
constexpr float kSpinMin = 0.25f;
constexpr float kSpinMax = 0.35f;

}  // namespace

void IconFlight::Launch(engine::Transform* icon, float angle, const engine::Transform& end,
                        std::function<void()> arrived) const {
  using engine::Tween;
  const glm::vec3 scale = icon->localScale;
  const float r = engine::Random::Range(kRingMin, kRingMax);
  engine::Sequence::Create()
      .Append(Tween::Scale(icon, scale * kPulse, pulseHalf))
      .Append(Tween::Scale(icon, scale, pulseHalf))
      .SetTarget(icon);
  // This loop has no end of its own, so the receiver of arrived must kill the icon's tweens before
  // reusing it.
  Tween::LocalRotate(icon, {0.0f, 180.0f, 0.0f}, engine::Random::Range(kSpinMin, kSpinMax)).SetLoops(-1);
  const glm::vec3 burst = icon->position() + glm::vec3(r * std::sin(angle), r * std::cos(angle), 0.0f);
  // Both goals are read at launch, so a counter that moves afterwards is not followed.
  engine::Sequence::Create()
      .Append(Tween::Move(icon, burst, kBurstSeconds))
      .Append(
          Tween::Move(icon, end.position(), engine::Random::Range(homingMin, homingMax)).SetEase(engine::Ease::InSine))
      .SetTarget(icon)
      .OnComplete(std::move(arrived));
}
