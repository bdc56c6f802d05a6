#pragma once

// Day of year of the last daily reset and the daily count it refills; stored as {"day":..,"count":..}.
struct GratisInfo {
  int day = 0;
  int count = 0;

  friend bool operator==(const GratisInfo&, const GratisInfo&) = default;
};
