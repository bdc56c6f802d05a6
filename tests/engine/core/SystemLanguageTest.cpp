/*
 * Checks how locale strings are turned into a language and how languages are turned into names and
 * back.
 */
#include "engine/core/SystemLanguage.h"

#include <gtest/gtest.h>

namespace {

using engine::SystemLanguage;

TEST(SystemLanguage, FromLocale) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // For Chinese the region decides between the two scripts. The encoding suffix may be missing, C
  // and POSIX count as English, and a language code that is not known gives Unknown and not
  // English.
  const Case cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"en_US.UTF-8", SystemLanguage::English},
      {"fr_FR", SystemLanguage::French},
      {"C.UTF-8", SystemLanguage::English},
      {"POSIX", SystemLanguage::English},
      {"", SystemLanguage::English},
      {"xx_YY", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::SystemLanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(SystemLanguage, NamesRoundTrip) {
  EXPECT_EQ(engine::SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
  EXPECT_EQ(engine::SystemLanguageFromName("English"), SystemLanguage::English);
  // A wrong name gives no value at all, unlike a wrong locale.
  EXPECT_FALSE(engine::SystemLanguageFromName("Klingon"));
}

}  // namespace
