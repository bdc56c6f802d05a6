#pragma once

// A knife price in both currencies. Part of the row family; no table fills it yet.
struct KnifeCost {
  double diamonds = 0;
  double coin = 0;
};
