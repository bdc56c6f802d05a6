// A config sheet as the importer reads it: the CSV reader, then every table's import of its rows. A broken
// sheet may throw std::runtime_error (which the loader logs); it never crashes or hangs.
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Csv.h"
#include "game/config/BatchConfig.h"
#include "game/config/KnifeConfig.h"
#include "game/config/LanguageConfig.h"
#include "game/config/LevelConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);  // a broken cell logs a line, as the loader does
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<engine::Csv::Row> rows;
  try {
    rows = engine::Csv::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  if (rows.empty()) return 0;
  const IConfig::Header header = rows.front();
  const IConfig::Rows body(rows.begin() + 1, rows.end());
  KnifeConfig knives;
  LevelConfig levels;
  BatchConfig batches;
  LanguageConfig language;
  for (IConfig* table : std::vector<IConfig*>{&knives, &levels, &batches, &language}) {
    try {
      table->ReSetData(header, body);
    } catch (const std::runtime_error&) {
    }
  }
  return 0;
}
