/*
 * Takes differences of floored running totals, so 7 over 3 icons gives 2, 2 and 3.
 */
#include "game/ui/FlightShares.h"

#include <cmath>

std::vector<double> FlightShares::Split(double amount, int count) {
  std::vector<double> shares;
  if (count <= 0) return shares;
  double given = 0;
  for (int i = 1; i < count; ++i) {
    const double upTo = std::floor(amount * i / count);
    shares.push_back(upTo - given);
    given = upTo;
  }
  shares.push_back(amount - given);
  return shares;
}
