#pragma once
#include <string>

// A range [minValue, maxValue] of the batch table, written in its sheet as a JSON array of two numbers.
class RandomInfo {
 public:
  RandomInfo() = default;
  RandomInfo(double min, double max) : minValue(min), maxValue(max) {}
  // Throws std::invalid_argument (after logging why) when the cell is not a JSON array of two numbers.
  explicit RandomInfo(const std::string& cell);

  RandomInfo Clone() const { return *this; }

  double minValue = 0;
  double maxValue = 0;
};
