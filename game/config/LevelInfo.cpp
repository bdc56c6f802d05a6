/*
 * Goes from a position in batchIds to a batch id, and from there to the row in the batch table,
 * without copying it.
 */
#include "game/config/LevelInfo.h"

#include "game/config/BatchConfig.h"

const BatchInfo* LevelInfo::GetBatchInfo(const BatchConfig& batchConfig, int batchIndex) const {
  if (batchIndex < 0 || size_t(batchIndex) >= batchIds.size()) return nullptr;
  return batchConfig.GetBatchInfo(batchIds[batchIndex]);
}
