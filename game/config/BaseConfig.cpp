/*
 * Loads CSV tables, splitting off the first row as the header; an empty file gives an empty header
 * and no rows.
 */
#include "game/config/BaseConfig.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/data/Csv.h"

void BaseConfig::Load(const std::string& directory) {
  Rows rows = engine::Csv::ReadFile(directory + "/" + sheetName());
  Header header = rows.empty() ? Header{} : rows.front();
  if (!rows.empty()) rows.erase(rows.begin());
  ReSetData(header, rows);
}

void BaseConfig::EachRow(const Header& headContents, const Rows& data,
                         const std::function<void(const SheetRow&)>& read) const {
  const std::string sheet = sheetName();
  // The index counts data rows from 0, the header left out.
  for (size_t i = 0; i < data.size(); ++i) read(SheetRow(sheet, headContents, data[i], i));
}

bool BaseConfig::LoadTables(const std::vector<BaseConfig*>& tables, const std::string& directory) {
  bool allLoaded = true;
  for (BaseConfig* table : tables) {
    try {
      table->Load(directory);
    } catch (const std::runtime_error& e) {
      engine::Log::Error(std::string("config table not loaded: ") + e.what());
      // A load may throw halfway, so the table is reset to empty and the loop goes on. ReSetData
      // must accept empty input, as a throw from here would end the loop.
      table->ReSetData({}, {});
      allLoaded = false;
    }
  }
  return allLoaded;
}
