#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// One side's pig spawner of the coin level: pigs start at its place, a little higher or lower, and cross
// along its own +x (the right side's spawner is turned round, so its pigs cross the other way).
class CoinCreat : public engine::Component {
 public:
  static constexpr float kSpread = 1.0f;

  // The pig template (hidden; carries CoinMove).
  engine::Ref<engine::GameObject> coinObj;
  // The last pig made.
  engine::Ref<engine::GameObject> go;

  void CreatCoinPig();
};
