/*
 * Gives typed access to one row's cells by zero-based column. The typed readers hand a parser to
 * Read, which fetches the text and turns a parse failure into an error that says where the cell
 * is. The row holds references to the sheet name, header and cells, so it must not outlive them.
 */
#include "game/config/SheetRow.h"

#include <stdexcept>

#include "game/config/ConfigCell.h"

namespace {

// Text returns a reference, so a missing cell needs an object that outlives the call.
const std::string kNoCell;

template <class T, class ParseElement>
std::vector<T> ParseList(const std::string& cell, ParseElement parseElement) {
  std::vector<T> values;
  for (const std::string& text : ConfigCell::ElementTexts(cell)) values.push_back(parseElement(text));
  return values;
}

}  // namespace

// dataIndex counts from 0 while sheet rows count from 1 with the header first, so data row 0 is
// sheet row 2.
SheetRow::SheetRow(const std::string& sheet, const IConfig::Header& header, const std::vector<std::string>& cells,
                   size_t dataIndex)
    : sheet_(sheet), header_(header), cells_(cells), sheetRow_(dataIndex + 2) {}

const std::string& SheetRow::Text(size_t column) const { return column < cells_.size() ? cells_[column] : kNoCell; }

// The return type is deduced from the body, so this definition has to stay above the readers that
// call it.
template <class Parse>
auto SheetRow::Read(size_t column, Parse parse) const {
  try {
    // A missing cell arrives as empty text, which the number, range and list parsers reject; a
    // short row therefore fails in those columns but not in plain Text reads.
    return parse(Text(column));
  } catch (const std::exception& e) {
    throw std::runtime_error(Where(column) + ": " + e.what());
  }
}

std::string SheetRow::Where(size_t column) const {
  // Columns are shown counting from 1, so column 0 appears as "column 1", followed by its header
  // name if it has one.
  std::string where = sheet_ + " row " + std::to_string(sheetRow_) + " column " + std::to_string(column + 1);
  if (column < header_.size()) where += " (" + header_[column] + ")";
  return where;
}

int SheetRow::Int(size_t column) const { return Read(column, ConfigCell::ParseInt); }
float SheetRow::Float(size_t column) const { return Read(column, ConfigCell::ParseFloat); }

RandomInfo SheetRow::Range(size_t column) const {
  return Read(column, [](const std::string& cell) { return RandomInfo(cell); });
}

std::vector<int> SheetRow::IntList(size_t column) const {
  return Read(column, [](const std::string& cell) { return ParseList<int>(cell, ConfigCell::ParseInt); });
}

std::vector<float> SheetRow::FloatList(size_t column) const {
  return Read(column, [](const std::string& cell) { return ParseList<float>(cell, ConfigCell::ParseFloat); });
}
