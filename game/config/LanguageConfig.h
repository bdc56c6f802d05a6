#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/SystemLanguage.h"
#include "game/config/BaseConfig.h"

// The language table: one row per text key, one column per system language (the header names them).
class LanguageConfig : public BaseConfig {
 public:
  struct ValueUnit {
    engine::SystemLanguage language = engine::SystemLanguage::Unknown;
    std::string value;
  };
  struct KeyUnit {
    std::string Key;
    std::string name;         // not filled by the import
    std::string englishName;  // not filled by the import
    std::vector<ValueUnit> values;
  };

  static constexpr const char* kSheet = "language.csv";
  std::string sheetName() const override { return kSheet; }

  // Builds keyDic from list: the first row of a key and the first value of a language win.
  void InitDic();
  // The text of key in language; empty when the key or the language is missing.
  std::string GetString(const std::string& key, engine::SystemLanguage language) const;
  // Whether the sheet has a column for that language.
  bool Speaks(engine::SystemLanguage language) const;

  std::vector<KeyUnit> list;
  std::map<std::string, std::map<engine::SystemLanguage, std::string>> keyDic;

 protected:
  // Fills list and, as the table is loaded right after its import, rebuilds keyDic.
  void ReSet(const Header& headContents, const Rows& data) override;

 private:
  static std::vector<engine::SystemLanguage> HeaderLanguages(const Header& headContents);
};
