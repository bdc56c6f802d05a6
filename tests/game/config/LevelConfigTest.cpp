/*
 * Checks that a level's batchIds cell is read as a JSON array of ints, and that a level finds its
 * batches by position in that array and then by id in the batch table.
 */
#include "game/config/LevelConfig.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/config/BatchConfig.h"

namespace {

const IConfig::Header kHeader = {"lv", "batchIds"};

TEST(LevelConfigTest, ReadsBatchIdsFromJsonArrays) {
  LevelConfig table;
  // Numbers in quotes are accepted, so ["4", 5] gives 4 and 5.
  table.ReSetData(kHeader, {{"1", "[1,2,3]"}, {"2", "[]"}, {"3", "[\"4\", 5]"}});
  EXPECT_EQ(table.GetLevelInfo(1)->batchIds, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(table.GetLevelInfo(2)->batchIds.empty());
  EXPECT_EQ(table.GetLevelInfo(3)->batchIds, (std::vector<int>{4, 5}));
  EXPECT_EQ(table.GetLevelInfo(4), nullptr);
}

TEST(LevelConfigTest, BatchOfALevelIsLookedUpByItsId) {
  BatchConfig batches;
  batches.ReSetData({}, {{"7", "3", "0", "[1,1]", "[1,1]", "[]"}, {"9", "5", "0", "[1,1]", "[1,1]", "[]"}});
  LevelInfo level{.lv = 1, .batchIds = {9, 7, 8}};
  // Position 0 holds id 9, whose row has targetCount 5; the order of ids in the level counts, not
  // the order of batch rows.
  EXPECT_EQ(level.GetBatchInfo(batches, 0)->targetCount, 5);
  EXPECT_EQ(level.GetBatchInfo(batches, 1)->targetCount, 3);
  EXPECT_EQ(level.GetBatchInfo(batches, 2), nullptr);  // no batch row 8
  EXPECT_EQ(level.GetBatchInfo(batches, 3), nullptr);  // past the level's last batch
  EXPECT_EQ(level.GetBatchInfo(batches, -1), nullptr);
}

TEST(LevelConfigTest, BadBatchIdsCellNamesItsPlace) {
  LevelConfig table;
  // No brackets, a fraction, a nested array and an object are all refused.
  for (const char* cell : {"1,2", "[1.5]", "[[1]]", "{}"}) {
    try {
      table.ReSetData(kHeader, {{"4", cell}});
      ADD_FAILURE() << cell << ": no error";
    } catch (const std::runtime_error& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("level.csv row 2 column 2 (batchIds): ")) << e.what();
    }
  }
}

}  // namespace
