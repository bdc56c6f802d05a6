/*
 * Flips the side at each due tick: r runs -1, 1, -1.
 */
#include "game/bosses/KhazraLeap.h"

bool KhazraLeap::Tick(float dt) {
  timer -= dt;
  if (timer >= 0.0f) return false;
  timer = kPeriod;
  r = isRight ? -1.0f : 1.0f;
  isRight = !isRight;
  return true;
}
