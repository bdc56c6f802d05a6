#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A small reader of UTF-8 comma-separated sheets as spreadsheets export them: cells in double quotes may
// hold commas, line breaks and doubled quotes (""); rows end with LF or CRLF; a byte-order mark at the start
// is skipped. One record is one sheet row, so a quoted line break does not start a new row.
class Csv {
 public:
  using Row = std::vector<std::string>;

  // Throws std::runtime_error when a quoted cell is never closed.
  static std::vector<Row> Parse(std::string_view text);
  // Throws std::runtime_error naming the path when the file cannot be read or does not parse.
  static std::vector<Row> ReadFile(const std::string& path);
};

}  // namespace engine
