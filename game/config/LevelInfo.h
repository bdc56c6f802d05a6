#pragma once
#include <vector>

#include "game/config/BatchInfo.h"

class BatchConfig;

// One level of the level table: its batches, as ids of batch rows, in play order.
struct LevelInfo {
  // The batch row of the level's batch at that position, or nullptr (position out of range or no such row).
  const BatchInfo* GetBatchInfo(const BatchConfig& batchConfig, int batchIndex) const;

  int lv = 0;
  std::vector<int> batchIds;
};
