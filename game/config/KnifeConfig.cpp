/*
 * Reads knife rows by column position and finds one by a linear search on id; the pointer returned
 * is valid only until infos changes.
 */
#include "game/config/KnifeConfig.h"

#include <algorithm>

const KnifeInfo* KnifeConfig::GetTankInfo(int id) const {
  auto it = std::ranges::find(infos, id, &KnifeInfo::id);
  return it == infos.end() ? nullptr : &*it;
}

void KnifeConfig::ReSet(const Header& headContents, const Rows& data) {
  infos.clear();
  EachRow(headContents, data, [this](const SheetRow& row) {
    infos.push_back({.id = row.Int(0), .name = row.Text(1), .preKnife = row.Text(2), .knifeCost = row.Int(3)});
  });
}
