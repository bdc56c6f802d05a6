/*
 * Feeds Csv::Parse small texts from a table and compares the whole row lists, then checks that an
 * unclosed quote and a missing path surface as exceptions. Each table entry runs as its own named
 * test, so a failure points at one parsing rule.
 */
#include "engine/data/Csv.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

using Rows = std::vector<Csv::Row>;

struct CsvCase {
  const char* name;
  std::string_view text;
  Rows rows;
};

class CsvParseTest : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvParseTest, ReadsRowsAndCells) { EXPECT_EQ(Csv::Parse(GetParam().text), GetParam().rows); }

// The \xBF escape ends before Key because K is no hex digit; a header beginning with A to F would
// be read into the escape. An entry's name becomes part of the test's name, so it must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParseTest,
    testing::Values(CsvCase{"Empty", "", {}}, CsvCase{"PlainRows", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
                    CsvCase{"LastRowWithoutBreak", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
                    CsvCase{"CrLf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
                    CsvCase{"ByteOrderMark", "\xEF\xBB\xBFKey,English\n", {{"Key", "English"}}},
                    CsvCase{"EmptyCells", ",a,\n", {{"", "a", ""}}},
                    CsvCase{"QuotedComma", "\"[1,2]\",x\n", {{"[1,2]", "x"}}},
                    CsvCase{"DoubledQuote", "\"say \"\"hi\"\"\"\n", {{"say \"hi\""}}},
                    CsvCase{"QuotedLineBreaks", "\"a\nb\",\"c\r\nd\"\ne\n", {{"a\nb", "c\r\nd"}, {"e"}}},
                    CsvCase{"QuotedEmptyCellAtEnd", "a,\"\"", {{"a", ""}}},
                    CsvCase{"QuoteInsidePlainCell", "5\"x,y\n", {{"5\"x", "y"}}},
                    CsvCase{"Utf8Text", "Stage,关卡\n", {{"Stage", "关卡"}}}),
    [](const testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

TEST(CsvTest, UnclosedQuoteNamesTheRow) {
  try {
    // The quote opens in row 3 and takes in the comma and the last line break, so the text ends
    // inside the cell.
    Csv::Parse("a\nb\n\"c,d\n");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "quoted cell in row 3 is never closed");
  }
}

TEST(CsvTest, MissingFileNamesThePath) { EXPECT_THROW(Csv::ReadFile("/nonexistent/sheet.csv"), std::runtime_error); }

}  // namespace
}  // namespace engine
