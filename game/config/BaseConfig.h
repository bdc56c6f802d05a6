#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/config/IConfig.h"
#include "game/config/SheetRow.h"

// Base of every config table. A table is filled from its sheet, a CSV file named by sheetName(); an import
// replaces all rows. Import errors are std::runtime_error naming the sheet, row and column.
class BaseConfig : public IConfig {
 public:
  void ReSetData(const Header& headContents, const Rows& data) final { ReSet(headContents, data); }
  // Reads directory/sheetName() and imports it (the first row is the header).
  void Load(const std::string& directory);
  // Loads each table from directory. A table whose sheet fails logs one line (sheet, row, column) and is
  // left empty; the others still load. True when every table loaded.
  static bool LoadTables(const std::vector<BaseConfig*>& tables, const std::string& directory);

  virtual std::string sheetName() const = 0;

 protected:
  virtual void ReSet(const Header& headContents, const Rows& data) = 0;
  // Calls `read` for each data row in sheet order.
  void EachRow(const Header& headContents, const Rows& data, const std::function<void(const SheetRow&)>& read) const;
};
