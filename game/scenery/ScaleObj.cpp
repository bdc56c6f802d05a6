/*
 * Counts game time and, every kInterval seconds, queues two tweens: up to 1.15 and back, 0.15 s
 * each.
 */
#include "game/scenery/ScaleObj.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kPulseScale = 1.15f;
constexpr float kPulseHalf = 0.15f;

}  // namespace

void ScaleObj::Update() {
  timer += engine::Time::deltaTime;
  if (timer < kInterval) return;
  timer = 0.0f;
  Pulse();
}

void ScaleObj::Pulse() {
  // The second tween ends at scale 1, so the object is expected to rest at that size.
  engine::Sequence::Create()
      .Append(engine::Tween::Scale(transform(), kPulseScale, kPulseHalf))
      .Append(engine::Tween::Scale(transform(), 1.0f, kPulseHalf));
}
