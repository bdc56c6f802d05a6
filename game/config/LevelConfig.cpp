/*
 * Reads each level's number and its JSON list of batch ids, and finds a level by linear search;
 * the pointer returned is valid only until infos changes.
 */
#include "game/config/LevelConfig.h"

#include <algorithm>

const LevelInfo* LevelConfig::GetLevelInfo(int lv) const {
  auto it = std::ranges::find(infos, lv, &LevelInfo::lv);
  return it == infos.end() ? nullptr : &*it;
}

void LevelConfig::ReSet(const Header& headContents, const Rows& data) {
  infos.clear();
  EachRow(headContents, data,
          [this](const SheetRow& row) { infos.push_back({.lv = row.Int(0), .batchIds = row.IntList(1)}); });
}
