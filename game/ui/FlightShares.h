#pragma once
#include <vector>

// How a reward is split over the icons of its flight. Every icon but the last carries a whole number and
// the last one the rest, so the balance ends at exactly the amount (twenty equal parts of 6 would leave
// 5.999999999999998) and the counter rises in whole steps.
class FlightShares {
 public:
  static std::vector<double> Split(double amount, int count);
};
