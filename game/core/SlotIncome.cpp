#include "game/core/SlotIncome.h"

#include "game/core/Economy.h"

void SlotIncome::Run(float dt, int quickRate) { timer += dt * float(quickRate); }

bool SlotIncome::Due(int level) {
  if (timer <= Economy::SlotPayInterval(level)) return false;
  timer = 0.0f;
  return true;
}

double SlotIncome::Credit(double& coinCount, int level, int planeProfitRate) {
  const double payout = Economy::SlotPayout(level, planeProfitRate);
  coinCount += payout;
  return payout;
}
