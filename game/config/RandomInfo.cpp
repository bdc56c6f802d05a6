/*
 * Reads a cell such as [1, 2.5] into minValue 1 and maxValue 2.5, taking the numbers in the order
 * written.
 */
#include "game/config/RandomInfo.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/config/ConfigCell.h"

RandomInfo::RandomInfo(const std::string& cell) {
  try {
    std::vector<std::string> texts = ConfigCell::ElementTexts(cell);
    if (texts.size() != 2) throw std::invalid_argument("\"" + cell + "\" is not a range [min, max]");
    minValue = ConfigCell::ParseDouble(texts[0]);
    maxValue = ConfigCell::ParseDouble(texts[1]);
  } catch (const std::invalid_argument& e) {
    // The exception is logged and passed on unchanged, so SheetRow::Range can still add the sheet,
    // row and column.
    engine::Log::Error(std::string("range cell: ") + e.what());
    throw;
  }
}
