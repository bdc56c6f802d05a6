#pragma once
#include <string>

// One knife level of the knife table.
struct KnifeInfo {
  int id = 0;            // knife level, 1 upwards
  std::string name;      // shown in the shop and the offer dialogs
  std::string preKnife;  // carried with the row; nothing reads it
  int knifeCost = 0;     // diamonds, where the shop sells this level for diamonds
};
