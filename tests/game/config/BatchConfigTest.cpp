/*
 * Checks how rows of text cells become BatchInfo values, which cells are refused, and that a
 * refused cell is reported with its sheet, row and column. Tests feed a header and rows straight
 * into ReSetData, without a file. The fixture gathers engine log lines through a sink, so a test
 * can compare what was thrown with what was logged.
 */
#include "game/config/BatchConfig.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"

namespace {

const IConfig::Header kHeader = {"index",        "targetCount", "propProbability",
                                 "intervalTime", "enemySpeed",  "sizeProbability"};

class BatchConfigTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    sink_ = engine::Log::AddSink([this](engine::Log::Level, const std::string& line) { logged.push_back(line); });
  }
  void TearDown() override {
    // The sink's lambda captured this fixture, so it must be gone before the fixture dies, or a
    // later log line would write to freed memory.
    engine::Log::RemoveSink(sink_);
    engine::Log::SetEcho(true);
  }

  std::vector<std::string> logged;

 private:
  int sink_ = 0;
};

TEST_F(BatchConfigTest, ImportsEveryColumn) {
  BatchConfig table;
  table.ReSetData(kHeader, {{"4", "6", "0.25", "[0.5,1.5]", "[\"2\",3]", "[0.5,0.3,0.2]"}});
  const BatchInfo* batch = table.GetBatchInfo(4);
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(batch->targetCount, 6.0);
  EXPECT_FLOAT_EQ(batch->propProbability, 0.25f);
  EXPECT_EQ(batch->intervalTime.minValue, 0.5);
  EXPECT_EQ(batch->intervalTime.maxValue, 1.5);
  EXPECT_EQ(batch->enemySpeed.minValue, 2.0);
  EXPECT_EQ(batch->enemySpeed.maxValue, 3.0);
  EXPECT_EQ(batch->sizeProbability, (std::vector<float>{0.5f, 0.3f, 0.2f}));
  EXPECT_EQ(batch->minHpCount, 0.0);
  EXPECT_EQ(table.GetBatchInfo(5), nullptr);
}

TEST_F(BatchConfigTest, TargetCountIsWrittenAsAnInt) {
  BatchConfig table;
  EXPECT_THROW(table.ReSetData(kHeader, {{"1", "2.5", "0", "[1,2]", "[1,2]", "[]"}}), std::runtime_error);
}

TEST_F(BatchConfigTest, CloneCopiesTheImportedColumnsOnly) {
  // The trailing 1 and 3 have no column in the sheet, so Clone leaves both HP counts of the copy
  // at 0.
  BatchInfo batch{2, 5, 0.5f, {1, 2}, {3, 4}, {0.7f}, 1, 3};
  BatchInfo copy = batch.Clone();
  EXPECT_EQ(copy.index, 2);
  EXPECT_EQ(copy.targetCount, 5);
  EXPECT_EQ(copy.propProbability, 0.5f);
  EXPECT_EQ(copy.intervalTime.maxValue, 2);
  EXPECT_EQ(copy.enemySpeed.minValue, 3);
  EXPECT_EQ(copy.sizeProbability, std::vector<float>{0.7f});
  EXPECT_EQ(copy.minHpCount, 0);
  EXPECT_EQ(copy.maxHpCount, 0);
}

TEST_F(BatchConfigTest, BadRangeCellIsLoggedAndNamesItsPlace) {
  // In turn: too few numbers, too many, no brackets, a word for a number, and an empty cell.
  for (const char* cell : {"[1]", "[1,2,3]", "1,2", "[1,\"x\"]", ""}) {
    logged.clear();
    BatchConfig table;
    try {
      table.ReSetData(kHeader, {{"1", "3", "0.1", "[1,2]", cell, "[1]"}});
      ADD_FAILURE() << cell << ": no error";
    } catch (const std::runtime_error& e) {
      // The header is row 1, so the first data row is 2.
      EXPECT_TRUE(std::string(e.what()).starts_with("batch.csv row 2 column 5 (enemySpeed): ")) << e.what();
    }
    ASSERT_EQ(logged.size(), 1u) << cell;
    EXPECT_TRUE(logged[0].starts_with("range cell: ")) << logged[0];
  }
}

}  // namespace
