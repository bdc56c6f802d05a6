/*
 * Keeps the language sheet in two forms: list holds the rows as imported, and keyDic, built from
 * list, serves the lookups by key and language. Code that changes list must call InitDic again
 * before GetString sees the change.
 */
#include "game/config/LanguageConfig.h"

#include <stdexcept>

void LanguageConfig::InitDic() {
  keyDic.clear();
  for (const KeyUnit& unit : list) {
    auto [entry, added] = keyDic.try_emplace(unit.Key);
    // A repeated key is skipped whole, so its values do not fill in languages that the first row
    // lacks.
    if (!added) continue;
    for (const ValueUnit& value : unit.values) entry->second.try_emplace(value.language, value.value);
  }
}

std::string LanguageConfig::GetString(const std::string& key, engine::SystemLanguage language) const {
  auto entry = keyDic.find(key);
  if (entry == keyDic.end()) return {};
  auto text = entry->second.find(language);
  return text == entry->second.end() ? std::string() : text->second;
}

// Looks at the rows, not the header: a language counts once some row has a cell for it, even an
// empty one.
bool LanguageConfig::Speaks(engine::SystemLanguage language) const {
  for (const KeyUnit& unit : list)
    for (const ValueUnit& value : unit.values)
      if (value.language == language) return true;
  return false;
}

// Column 0 holds the keys; every further header cell must name a system language.
std::vector<engine::SystemLanguage> LanguageConfig::HeaderLanguages(const Header& headContents) {
  std::vector<engine::SystemLanguage> languages;
  for (size_t i = 1; i < headContents.size(); ++i) {
    auto language = engine::SystemLanguageFromName(headContents[i]);
    if (!language)
      throw std::runtime_error(std::string(kSheet) + " row 1 column " + std::to_string(i + 1) + ": \"" +
                               headContents[i] + "\" is not a system language");
    languages.push_back(*language);
  }
  return languages;
}

void LanguageConfig::ReSet(const Header& headContents, const Rows& data) {
  // The header is read before list is cleared, so an unknown language name throws while the old
  // rows are still in place.
  const std::vector<engine::SystemLanguage> languages = HeaderLanguages(headContents);
  list.clear();
  EachRow(headContents, data, [&](const SheetRow& row) {
    KeyUnit unit;
    unit.Key = row.Text(0);
    // Column 0 is the key, so cell i belongs to languages[i - 1]. A short row gets fewer values,
    // and cells beyond the header are ignored.
    for (size_t i = 1; i < row.size() && i <= languages.size(); ++i)
      unit.values.push_back({.language = languages[i - 1], .value = row.Text(i)});
    list.push_back(std::move(unit));
  });
  InitDic();
}
