#pragma once
#include <vector>

#include "game/config/RandomInfo.h"

// One batch of targets of the batch table.
struct BatchInfo {
  // A copy of the imported columns; the hit-point counts, which the import never fills, start at 0.
  BatchInfo Clone() const;

  int index = 0;
  double targetCount = 0;  // written as an int in the sheet
  float propProbability = 0;
  RandomInfo intervalTime;  // seconds between targets
  RandomInfo enemySpeed;
  std::vector<float> sizeProbability;
  double minHpCount = 0;
  double maxHpCount = 0;
};
