/*
 * Restarts a short swell from normal size at each enabling.
 */
#include "game/ui/UIRedKnifeScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

void UIRedKnifeScale::OnEnable() {
  // A pulse cut off by hiding could otherwise run on beside the new one.
  engine::Tween::Kill(gameObject());
  transform()->localScale = glm::vec3(1.0f);
  engine::Sequence pulse = engine::Sequence::Create();
  pulse.Append(engine::Tween::Scale(transform(), kPulseScale, kPulseSeconds));
  pulse.Append(engine::Tween::Scale(transform(), 1.0f, kPulseSeconds));
  pulse.SetTarget(gameObject());
}
