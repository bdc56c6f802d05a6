#pragma once
#include <functional>

// What the knife advance dialog is opened with: the knife just bought, how much better the offered one is,
// and who is told whether the offer was taken.
struct AdvancedOffer {
  int id = 1;       // level of the bought knife
  int upgrade = 0;  // how many levels higher the offered knife is
  std::function<void(bool taken)> callback;
};
