/*
 * Checks how config tables are read from CSV sheets, first with small files written for the test
 * and then with the game's own. Each test has a temporary folder and a list of the log lines,
 * since a sheet that cannot be loaded is reported through the log and leaves its table empty.
 * LoadTables goes through several tables and sums them up in one result, so one bad sheet must not
 * keep the others from loading.
 */
#include "game/config/BaseConfig.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "game/config/BatchConfig.h"
#include "game/config/KnifeConfig.h"
#include "game/config/LanguageConfig.h"
#include "game/config/LevelConfig.h"

namespace {

namespace fs = std::filesystem;

class BaseConfigTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    // The sink holds a pointer to this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    sink_ = engine::Log::AddSink([this](engine::Log::Level, const std::string& line) { logged.push_back(line); });
    // The process id keeps test processes that run at the same time out of each other's folders.
    folder = fs::temp_directory_path() / ("kw_sheets_" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    engine::Log::RemoveSink(sink_);
    engine::Log::SetEcho(true);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a Load follows.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

  fs::path folder;
  std::vector<std::string> logged;

 private:
  int sink_ = 0;
};

TEST_F(BaseConfigTest, ReadsTheSheetFileWithItsHeader) {
  // One row covers a byte order mark, Windows line ends, a comma inside quotes and an empty cell.
  // A mark left in place would become part of the first column's name.
  Write("knife.csv", "\xEF\xBB\xBFid,name,preKnife,knifeCost\r\n1,\"Shiv, rusty\",,10\r\n");
  KnifeConfig knives;
  knives.Load(folder.string());
  ASSERT_EQ(knives.infos.size(), 1u);
  EXPECT_EQ(knives.infos[0].name, "Shiv, rusty");
}

TEST_F(BaseConfigTest, BrokenSheetIsLoggedOnceAndLeftEmptyWhileTheOthersLoad) {
  // The first data row is valid, yet the table must end up empty: a sheet loads whole or not at
  // all. Rows are counted from 1 with the header included, so the bad cell is in row 3.
  Write("knife.csv", "id,name,preKnife,knifeCost\n1,A,,10\n2,B,,x\n");
  Write("level.csv", "lv,batchIds\n1,\"[1,2,3]\"\n");
  KnifeConfig knives;
  LevelConfig levels;
  LanguageConfig language;  // its sheet is missing from the folder
  EXPECT_FALSE(BaseConfig::LoadTables({&knives, &levels, &language}, folder.string()));
  EXPECT_TRUE(knives.infos.empty());
  EXPECT_EQ(levels.infos.size(), 1u);
  EXPECT_TRUE(language.list.empty());
  // One line for each of the two failing sheets, in the order of the tables passed in; the level
  // sheet adds none.
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0], "config table not loaded: knife.csv row 3 column 4 (knifeCost): \"x\" is not an int");
  EXPECT_NE(logged[1].find("language.csv: cannot be read"), std::string::npos) << logged[1];
}

TEST_F(BaseConfigTest, TheGameSheetsLoad) {
  KnifeConfig knives;
  LevelConfig levels;
  BatchConfig batches;
  LanguageConfig language;
  ASSERT_TRUE(BaseConfig::LoadTables({&knives, &levels, &batches, &language}, KW_SOURCE_DIR "/content/sheets"));
  EXPECT_TRUE(logged.empty());

  ASSERT_EQ(knives.infos.size(), 30u);
  // Ids must run from 1 to 30 without a gap, and each knife must cost strictly more than the one
  // before it.
  for (int id = 1; id <= 30; ++id) {
    ASSERT_NE(knives.GetTankInfo(id), nullptr) << id;
    EXPECT_FALSE(knives.GetTankInfo(id)->name.empty()) << id;
    if (id > 1) {
      EXPECT_GT(knives.GetTankInfo(id)->knifeCost, knives.GetTankInfo(id - 1)->knifeCost) << id;
    }
  }
  EXPECT_EQ(knives.GetTankInfo(30)->name, "Tyrannosaurus");

  for (const LevelInfo& level : levels.infos) {
    EXPECT_GE(level.batchIds.size(), 3u) << level.lv;
    EXPECT_LE(level.batchIds.size(), 6u) << level.lv;
    // Each batch id a level lists has to be found in the batch sheet, or the lookup returns null.
    for (size_t i = 0; i < level.batchIds.size(); ++i) EXPECT_NE(level.GetBatchInfo(batches, int(i)), nullptr);
  }
}

TEST_F(BaseConfigTest, TheLanguageSheetHasEveryKeyInBothLanguages) {
  LanguageConfig language;
  language.Load(KW_SOURCE_DIR "/content/sheets");
  // Keys are matched as text, so each must be spelled exactly as in the sheet; changing a letter
  // here asks for a different key.
  for (const char* key : {"Stage",
                          "Tutorial Stage",
                          "Challenge Success",
                          "Claim",
                          "Double Reward",
                          "Diamond",
                          "Coin",
                          "Challenge Fail",
                          "Return Home",
                          "30% to pass the Stage",
                          "Off Line Erarns",
                          "Erarns",
                          "Game Start",
                          "Weapon Store",
                          "/second",
                          "Free",
                          "Free Update",
                          "5 times erarning for 60 seconds",
                          "Super Supply",
                          "Knife is full",
                          "Start Now",
                          "get Level 30 to try Tyrannosaurus!",
                          "Game Setting",
                          "Sound effect",
                          "Backgroud sound",
                          "Vibration"}) {
    EXPECT_FALSE(language.GetString(key, engine::SystemLanguage::English).empty()) << key;
    EXPECT_FALSE(language.GetString(key, engine::SystemLanguage::ChineseSimplified).empty()) << key;
  }
}

}  // namespace
