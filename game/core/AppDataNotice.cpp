/*
 * Picks the tip for a save-file condition in one of two languages. The three Chinese settings
 * share the Chinese text and any other language falls back to English; Saving, or a value outside
 * the enumeration, gives an empty string.
 */
#include "game/core/AppDataNotice.h"

namespace {

bool IsChinese(engine::SystemLanguage language) {
  return language == engine::SystemLanguage::Chinese || language == engine::SystemLanguage::ChineseSimplified ||
         language == engine::SystemLanguage::ChineseTraditional;
}

}  // namespace

std::string AppDataNotice::Text(engine::SettingsStore::Condition condition, engine::SystemLanguage language) {
  using Condition = engine::SettingsStore::Condition;
  const bool chinese = IsChinese(language);
  switch (condition) {
    case Condition::NotSaving:
      return chinese ? "暂时无法保存进度，稍后重试" : "Progress cannot be saved now; will retry";
    case Condition::Replaced:
      return chinese ? "存档损坏，已备份并保留可读进度" : "The save was damaged; a copy was kept aside";
    case Condition::Saving: break;
  }
  return "";
}
