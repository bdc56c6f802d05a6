/*
 * Checks the text table: a row gives a key, the header columns after the first name languages, and
 * GetString joins the two. Duplicates resolve to the first entry, lookups that find nothing give
 * an empty string, and an import replaces earlier texts unless its header is refused.
 */
#include "game/config/LanguageConfig.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::SystemLanguage;

const IConfig::Header kHeader = {"Key", "ChineseSimplified", "English"};

TEST(LanguageConfigTest, LooksUpTextsByKeyAndLanguage) {
  LanguageConfig table;
  table.ReSetData(kHeader, {{"Stage", "关卡", "Stage"}, {"Free", "免费", "Free"}});
  EXPECT_EQ(table.GetString("Stage", SystemLanguage::ChineseSimplified), "关卡");
  EXPECT_EQ(table.GetString("Free", SystemLanguage::English), "Free");
}

TEST(LanguageConfigTest, FirstRowOfAKeyWins) {
  LanguageConfig table;
  table.ReSetData(kHeader, {{"Claim", "领取", "Claim"}, {"Claim", "拿", "Take"}});
  // Both rows stay in list; the lookup uses just the first.
  EXPECT_EQ(table.list.size(), 2u);
  EXPECT_EQ(table.GetString("Claim", SystemLanguage::English), "Claim");
}

TEST(LanguageConfigTest, FirstColumnOfALanguageWins) {
  LanguageConfig table;
  table.ReSetData({"Key", "English", "English"}, {{"Coin", "Coin", "Gold"}});
  EXPECT_EQ(table.GetString("Coin", SystemLanguage::English), "Coin");
}

TEST(LanguageConfigTest, MissingKeyOrLanguageIsEmpty) {
  LanguageConfig table;
  // A row may end early: "KeyOnly" still gets an entry in keyDic, with no languages in it.
  table.ReSetData(kHeader, {{"Stage", "关卡", "Stage"}, {"KeyOnly"}});
  EXPECT_EQ(table.GetString("Nope", SystemLanguage::English), "");
  EXPECT_EQ(table.GetString("Stage", SystemLanguage::French), "");
  EXPECT_EQ(table.GetString("KeyOnly", SystemLanguage::English), "");
  EXPECT_TRUE(table.keyDic.at("KeyOnly").empty());
}

TEST(LanguageConfigTest, UnknownLanguageInTheHeaderStopsTheImport) {
  LanguageConfig table;
  table.ReSetData(kHeader, {{"Stage", "关卡", "Stage"}});
  try {
    // The header has to be checked before the old texts are cleared, or the lookup after the catch
    // would come back empty.
    table.ReSetData({"Key", "English", "Klingon"}, {{"Stage", "Stage", "x"}});
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "language.csv row 1 column 3: \"Klingon\" is not a system language");
  }
  EXPECT_EQ(table.GetString("Stage", SystemLanguage::English), "Stage");  // the old texts stay
}

TEST(LanguageConfigTest, ImportingAgainReplacesTheTexts) {
  LanguageConfig table;
  table.ReSetData(kHeader, {{"Old", "旧", "Old"}});
  table.ReSetData(kHeader, {{"New", "新", "New"}});
  EXPECT_EQ(table.GetString("Old", SystemLanguage::English), "");
  EXPECT_EQ(table.GetString("New", SystemLanguage::English), "New");
}

}  // namespace
