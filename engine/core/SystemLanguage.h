#pragma once
#include <optional>
#include <string>

namespace engine {

// The device's system language, named as the platform names them (the language sheet's header uses these).
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown
};

std::string SystemLanguageName(SystemLanguage language);
std::optional<SystemLanguage> SystemLanguageFromName(const std::string& name);
// From a POSIX locale text such as "zh_CN.UTF-8" or "en_US"; Unknown when it names nothing we know.
SystemLanguage SystemLanguageFromLocale(const std::string& locale);

}  // namespace engine
