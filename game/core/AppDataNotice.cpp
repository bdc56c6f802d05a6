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
      return chinese ? "无法保存进度，稍后将重试" : "Progress cannot be saved now; the game will try again";
    case Condition::Replaced:
      return chinese ? "存档文件已损坏，已另存备份，能读取的进度已保留"
                     : "The save file was damaged; it was kept aside and what could be read carried over";
    case Condition::Saving:
      break;
  }
  return "";
}
