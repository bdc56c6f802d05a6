/*
 * Slides its object in steps that shrink over half a second, restarting on each call.
 */
#include "game/battle/TargetMove.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void TargetMove::Move(int /*dir*/) {
  StopCoroutine(moveCor);
  moveCor = StartCoroutine(IMove());
}

engine::Routine TargetMove::IMove() {
  co_await engine::NextFrame{};
  float t = kSeconds;
  while (t > 0.0f) {
    t -= engine::Time::deltaTime;
    // Steps start just under 0.015.
    transform()->Translate({-kStep * t, 0.0f, 0.0f});
    co_await engine::NextFrame{};
  }
}
