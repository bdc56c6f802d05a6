#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sim/SessionRow.h"

// What summary.json says of a simulated run: the days to knife levels 10, 20 and 30 (projected from the
// pace of the run's second half when not reached), where progress stalls, and the coins by source.
class SimSummary {
 public:
  using Json = nlohmann::ordered_json;

  static Json Of(const std::vector<SessionRow>& rows, const std::string& player, double startCoins);

 private:
  static Json DayOfKnife(const std::vector<SessionRow>& rows, int level);
  static Json Stalls(const std::vector<SessionRow>& rows);
  static Json Sources(const std::vector<SessionRow>& rows);
  static Json TimeAway(const std::vector<SessionRow>& rows);
  static Json DailyShares(const std::vector<SessionRow>& rows);
};
