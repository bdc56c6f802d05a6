/*
 * Converts system languages to and from their names, and picks one from a POSIX locale text. Names
 * go through a table indexed by the enum's value, while locales go through a list of prefixes
 * where the first match wins. Both tables are constant, so the order of their rows is what a
 * change must respect.
 */
#include "engine/core/SystemLanguage.h"

#include <array>
#include <string_view>

namespace engine {
namespace {

// Must keep the order and count of the SystemLanguage enum, since a value is used directly as an
// index: English is 10 and kNames[10] is "English". A language added to one without the other
// shifts the names after it.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

struct LocalePrefix {
  std::string_view prefix;
  SystemLanguage language;
};

// Longer prefixes stand before the shorter ones they begin with: "zh_TW.UTF-8" stops at the first
// row, while "zh_CN.UTF-8" falls through to "zh". With "zh" first, Traditional Chinese would not
// be reached. A language without a row here, such as Finnish, reads as Unknown.
constexpr std::array<LocalePrefix, 22> kLocales = {{
    {"zh_TW", SystemLanguage::ChineseTraditional},
    {"zh_HK", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::ChineseSimplified},
    {"en", SystemLanguage::English},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"es", SystemLanguage::Spanish},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"ru", SystemLanguage::Russian},
    {"pt", SystemLanguage::Portuguese},
    {"nl", SystemLanguage::Dutch},
    {"pl", SystemLanguage::Polish},
    {"tr", SystemLanguage::Turkish},
    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},
    {"vi", SystemLanguage::Vietnamese},
    {"ar", SystemLanguage::Arabic},
    {"uk", SystemLanguage::Ukrainian},
    {"id", SystemLanguage::Indonesian},
    {"he", SystemLanguage::Hebrew},
}};

}  // namespace

std::string SystemLanguageName(SystemLanguage language) { return std::string(kNames[size_t(language)]); }

// The match is exact, case included: "english" gives nullopt, whereas "Unknown" is itself a name
// and gives that value.
std::optional<SystemLanguage> SystemLanguageFromName(const std::string& name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return SystemLanguage(i);
  return std::nullopt;
}

SystemLanguage SystemLanguageFromLocale(const std::string& locale) {
  // A desktop with no language chosen ("C", "POSIX" or nothing) reads as English, as such devices do.
  if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX") return SystemLanguage::English;
  for (const auto& l : kLocales)
    if (std::string_view(locale).starts_with(l.prefix)) return l.language;
  return SystemLanguage::Unknown;
}

}  // namespace engine
