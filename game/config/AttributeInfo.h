#pragma once

// One entry of the income attribute curve: the attribute's level, its value and its coin price.
struct AttributeInfo {
  int lv = 0;
  double value = 0;
  double coin = 0;
};
