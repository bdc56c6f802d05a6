/*
 * Turns CSV text into rows of strings in a single forward pass. Run handles separators and plain
 * characters and hands quoted cells to ReadQuoted; EndCell and EndRow move the finished pieces up
 * into the result. ReadFile loads the whole file first and adds the path to any parse error.
 */
#include "engine/data/Csv.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Walks the text once; `row` and `cell` collect the record being read.
class CsvParser {
 public:
  explicit CsvParser(std::string_view text) : text_(text) {
    if (text_.starts_with(kByteOrderMark)) text_.remove_prefix(kByteOrderMark.size());
  }

  std::vector<Csv::Row> Run() {
    while (pos_ < text_.size()) {
      char c = text_[pos_++];
      // A quote opens a quoted cell only as its first character; in a"b it is kept as text.
      if (c == '"' && cell_.empty() && !quotedCell_)
        ReadQuoted();
      else if (c == ',')
        EndCell();
      else if (c == '\n')
        EndRow();
      else if (c == '\r' && Peek() == '\n')
        continue;  // the LF that follows ends the row
      else
        cell_ += c;
    }
    // A last row without a line break still counts; the break after the last row adds no empty row.
    if (!cell_.empty() || quotedCell_ || !row_.empty()) EndRow();
    return std::move(rows_);
  }

 private:
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  void ReadQuoted() {
    quotedCell_ = true;
    size_t start = rows_.size() + 1;
    while (pos_ < text_.size()) {
      char c = text_[pos_++];
      if (c != '"') {
        // Commas and line breaks land here as plain text. For "a""b" the doubled quote adds one,
        // giving a"b.
        cell_ += c;
      } else if (Peek() == '"') {
        cell_ += '"';
        ++pos_;
      } else {
        return;
      }
    }
    throw std::runtime_error("quoted cell in row " + std::to_string(start) + " is never closed");
  }

  void EndCell() {
    row_.push_back(std::move(cell_));
    // A moved-from string has no guaranteed content, so it is cleared before reuse.
    cell_.clear();
    quotedCell_ = false;
  }

  // A blank line therefore gives a row with one empty cell.
  void EndRow() {
    EndCell();
    rows_.push_back(std::move(row_));
    row_.clear();
  }

  std::string_view text_;
  size_t pos_ = 0;
  std::string cell_;
  // Tells a quoted empty cell from no cell, so a last line holding just "" still counts.
  bool quotedCell_ = false;
  Csv::Row row_;
  std::vector<Csv::Row> rows_;
};

}  // namespace

std::vector<Csv::Row> Csv::Parse(std::string_view text) { return CsvParser(text).Run(); }

std::vector<Csv::Row> Csv::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return Parse(text.str());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

}  // namespace engine
