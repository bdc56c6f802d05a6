/*
 * Moves the two boost timers; each function that does so ends in FollowTimers, so the rates match
 * the timers when it returns.
 */
#include "game/core/Boosts.h"

#include <algorithm>

#include "game/core/AppData.h"

// The speed-up timer may end one frame below zero; the frame after holds it at zero.
void Boosts::Tick(AppData& data, float deltaTime, float unscaledDeltaTime) {
  if (data.curQuickTime > 0.0f)
    data.curQuickTime -= deltaTime;
  else
    data.curQuickTime = 0.0f;
  if (data.ProfitRateTime > 0.0f) data.ProfitRateTime = std::max(data.ProfitRateTime - unscaledDeltaTime, 0.0f);
  FollowTimers(data);
}

void Boosts::CountAway(AppData& data, float seconds) {
  data.curQuickTime -= seconds;
  // Written as a negated test so that a timer that is not a number also becomes 0.
  if (!(data.curQuickTime > 0)) data.curQuickTime = 0;
  data.ProfitRateTime = data.ProfitRateTime > seconds ? data.ProfitRateTime - seconds : 0.0f;
  FollowTimers(data);
}

void Boosts::GrantSpeedUp(AppData& data) {
  // With 1700 seconds left a grant gives 1800, not 1850; the profit timer below has no such cap.
  data.curQuickTime = std::min(data.curQuickTime + kSpeedUpGrant, kSpeedUpCap);
  FollowTimers(data);
}

void Boosts::GrantProfit(AppData& data, float seconds) {
  data.ProfitRateTime += seconds;
  FollowTimers(data);
}

void Boosts::FollowTimers(AppData& data) {
  data.quickRate = data.curQuickTime > 0.0f ? kSpeedUpRate : 1;
  data.planeProfitRate = data.ProfitRateTime > 0.0f ? kProfitRate : 1;
}
