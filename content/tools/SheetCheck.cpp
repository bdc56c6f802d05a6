// The content build's check of the config sheets: imports every sheet as the game does and checks that the
// tables fit together. Any fault is printed with its sheet (and row and column where a cell is at fault)
// and fails the build.
#include <iostream>
#include <string>

#include "content/tools/ToolArguments.h"
#include "engine/core/Log.h"
#include "game/config/BatchConfig.h"
#include "game/config/KnifeConfig.h"
#include "game/config/LanguageConfig.h"
#include "game/config/LevelConfig.h"

namespace {

constexpr int kKnifeLevels = 30;  // every level the merge can reach needs its knife row

bool EveryKnifeLevelHasARow(const KnifeConfig& knives) {
  bool ok = true;
  for (int level = 1; level <= kKnifeLevels; ++level) {
    if (knives.GetTankInfo(level)) continue;
    engine::Log::Error(std::string(KnifeConfig::kSheet) + ": no row for knife level " + std::to_string(level));
    ok = false;
  }
  return ok;
}

bool EveryLevelBatchExists(const LevelConfig& levels, const BatchConfig& batches) {
  bool ok = true;
  for (const LevelInfo& level : levels.infos) {
    for (size_t i = 0; i < level.batchIds.size(); ++i) {
      if (level.GetBatchInfo(batches, int(i))) continue;
      engine::Log::Error(std::string(LevelConfig::kSheet) + ": level " + std::to_string(level.lv) + " names batch " +
                         std::to_string(level.batchIds[i]) + ", which " + BatchConfig::kSheet + " does not have");
      ok = false;
    }
  }
  return ok;
}

// A knife's shown name is its row of the language sheet, in each language the game speaks.
bool EveryKnifeNameHasItsTexts(const KnifeConfig& knives, const LanguageConfig& language) {
  bool ok = true;
  for (const KnifeInfo& knife : knives.infos) {
    for (engine::SystemLanguage spoken : {engine::SystemLanguage::ChineseSimplified, engine::SystemLanguage::English}) {
      if (!language.GetString(knife.name, spoken).empty()) continue;
      engine::Log::Error(std::string(LanguageConfig::kSheet) + ": no " + engine::SystemLanguageName(spoken) +
                         " text for the knife name \"" + knife.name + "\"");
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (!ToolArguments::Valid(argc, argv, 1, "sheetcheck SHEET_FOLDER")) return ToolArguments::kUsageError;
  KnifeConfig knives;
  LevelConfig levels;
  BatchConfig batches;
  LanguageConfig language;
  if (!BaseConfig::LoadTables({&knives, &levels, &batches, &language}, argv[1])) return 1;
  bool ok = EveryKnifeLevelHasARow(knives);
  ok = EveryLevelBatchExists(levels, batches) && ok;
  ok = EveryKnifeNameHasItsTexts(knives, language) && ok;
  if (!ok) return 1;
  std::cout << "sheets ok: " << knives.infos.size() << " knives, " << levels.infos.size() << " levels, "
            << batches.infos.size() << " batches, " << language.keyDic.size() << " texts\n";
  return 0;
}
