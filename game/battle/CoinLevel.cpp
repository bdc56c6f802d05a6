/*
 * Passes each frame's time to the spawn schedule and turns its answer into pigs, from one randomly
 * picked side or from both.
 */
#include "game/battle/CoinLevel.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/CoinCreat.h"

void CoinLevel::Start() { schedule = CoinSpawnSchedule(); }

void CoinLevel::Update() {
  const CoinSpawnSchedule::Spawn spawn = schedule.Tick(engine::Time::deltaTime);
  if (spawn == CoinSpawnSchedule::Spawn::One) {
    CoinCreat* side = engine::Random::Range(0, 2) == 0 ? left.get() : right.get();
    // An unset side spawns nothing, and the other is not tried instead.
    if (side) side->CreatCoinPig();
  } else if (spawn == CoinSpawnSchedule::Spawn::Pair) {
    if (left) left->CreatCoinPig();
    if (right) right->CreatCoinPig();
  }
}
