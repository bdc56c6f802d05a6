/*
 * Fills infos from the batch sheet, reading columns by position, and finds a batch by a linear
 * search on its index. The pointer returned points into infos, so the next import invalidates it.
 */
#include "game/config/BatchConfig.h"

#include <algorithm>

const BatchInfo* BatchConfig::GetBatchInfo(int id) const {
  auto it = std::ranges::find(infos, id, &BatchInfo::index);
  return it == infos.end() ? nullptr : &*it;
}

void BatchConfig::ReSet(const Header& headContents, const Rows& data) {
  infos.clear();
  EachRow(headContents, data, [this](const SheetRow& row) {
    BatchInfo& batch = infos.emplace_back();
    batch.index = row.Int(0);
    batch.targetCount = row.Int(1);
    batch.propProbability = row.Float(2);
    batch.intervalTime = row.Range(3);
    batch.enemySpeed = row.Range(4);
    batch.sizeProbability = row.FloatList(5);
  });
}
