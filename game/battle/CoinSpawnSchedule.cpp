/*
 * Two clocks fed by each frame choose the spawn; time past a period is dropped.
 */
#include "game/battle/CoinSpawnSchedule.h"

CoinSpawnSchedule::Spawn CoinSpawnSchedule::Tick(float dt) {
  timer += dt;
  timerFornt -= dt;
  const bool opening = timerFornt > 0.0f;
  if (timer < (opening ? kSinglePeriod : kPairPeriod)) return Spawn::None;
  timer = 0.0f;
  return opening ? Spawn::One : Spawn::Pair;
}
