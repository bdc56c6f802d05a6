#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "game/config/IConfig.h"
#include "game/config/RandomInfo.h"

// One data row of a sheet while it is imported. Its readers turn cells into values; a cell that does not
// parse throws std::runtime_error naming the sheet, the sheet row (the header is row 1) and the column.
class SheetRow {
 public:
  SheetRow(const std::string& sheet, const IConfig::Header& header, const std::vector<std::string>& cells,
           size_t dataIndex);

  size_t size() const { return cells_.size(); }
  const std::string& Text(size_t column) const;  // a missing cell reads as empty text
  int Int(size_t column) const;
  float Float(size_t column) const;
  RandomInfo Range(size_t column) const;
  std::vector<int> IntList(size_t column) const;
  std::vector<float> FloatList(size_t column) const;

 private:
  template <class Parse>
  auto Read(size_t column, Parse parse) const;
  std::string Where(size_t column) const;

  const std::string& sheet_;
  const IConfig::Header& header_;
  const std::vector<std::string>& cells_;
  size_t sheetRow_;
};
