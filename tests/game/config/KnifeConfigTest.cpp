/*
 * Checks the import of knife rows, lookup by id and the exact text of import errors. Each test
 * hands ReSetData a header and rows of text, then reads infos, calls GetTankInfo or expects an
 * exception.
 */
#include "game/config/KnifeConfig.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const IConfig::Header kHeader = {"id", "name", "preKnife", "knifeCost"};

TEST(KnifeConfigTest, ImportsRowsInSheetOrder) {
  KnifeConfig table;
  // Spaces around a number are ignored: " 2 " reads as 2.
  table.ReSetData(kHeader, {{"1", "Rusty Shiv", "Knife01", "10"}, {" 2 ", "Kitchen Knife", "", "15"}});
  ASSERT_EQ(table.infos.size(), 2u);
  EXPECT_EQ(table.infos[0].name, "Rusty Shiv");
  EXPECT_EQ(table.infos[0].preKnife, "Knife01");
  EXPECT_EQ(table.infos[1].id, 2);
  EXPECT_EQ(table.infos[1].knifeCost, 15);
}

TEST(KnifeConfigTest, SameIdTwiceFindsTheFirstRow) {
  KnifeConfig table;
  table.ReSetData(kHeader, {{"3", "First", "", "1"}, {"3", "Second", "", "2"}});
  ASSERT_NE(table.GetTankInfo(3), nullptr);
  EXPECT_EQ(table.GetTankInfo(3)->name, "First");
  EXPECT_EQ(table.GetTankInfo(4), nullptr);
}

TEST(KnifeConfigTest, ImportingAgainReplacesTheRows) {
  KnifeConfig table;
  table.ReSetData(kHeader, {{"1", "A", "", "1"}, {"2", "B", "", "2"}});
  table.ReSetData(kHeader, {{"5", "C", "", "3"}});
  ASSERT_EQ(table.infos.size(), 1u);
  EXPECT_EQ(table.infos[0].id, 5);
}

struct BadCell {
  std::vector<std::string> row;
  std::string message;
};

class KnifeConfigBadCellTest : public testing::TestWithParam<BadCell> {};

TEST_P(KnifeConfigBadCellTest, ErrorNamesSheetRowAndColumn) {
  KnifeConfig table;
  try {
    // A good row comes first, so the bad one is the second data row, reported as row 3 because the
    // header counts as row 1.
    table.ReSetData(kHeader, {{"1", "A", "", "1"}, GetParam().row});
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// The whole cell must be an int, so "12abc" and "1.5" fail instead of reading as 12 or 1. A row
// with two cells acts as if knifeCost were empty, and 99999999999 is above the 32-bit limit of
// 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, KnifeConfigBadCellTest,
    testing::Values(BadCell{{"two", "B", "", "2"}, "knife.csv row 3 column 1 (id): \"two\" is not an int"},
                    BadCell{{"2", "B", "", "12abc"}, "knife.csv row 3 column 4 (knifeCost): \"12abc\" is not an int"},
                    BadCell{{"2", "B", "", "1.5"}, "knife.csv row 3 column 4 (knifeCost): \"1.5\" is not an int"},
                    BadCell{{"2", "B", "", ""}, "knife.csv row 3 column 4 (knifeCost): \"\" is not an int"},
                    BadCell{{"2", "B"}, "knife.csv row 3 column 4 (knifeCost): \"\" is not an int"},
                    BadCell{{"99999999999", "B", "", "1"},
                            "knife.csv row 3 column 1 (id): \"99999999999\" is not an int"}));

}  // namespace
