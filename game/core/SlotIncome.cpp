/*
 * Times a slot's payouts and enters each in both the coin total and the ledger.
 */
#include "game/core/SlotIncome.h"

#include "game/core/CoinLedger.h"
#include "game/core/Economy.h"
#include "game/core/Purse.h"

void SlotIncome::Run(float dt, int quickRate) { timer += dt * float(quickRate); }

bool SlotIncome::Due(int level) {
  if (timer <= Economy::SlotPayInterval(level)) return false;
  // Time past the interval is dropped, not carried over: 2.3 against 2.0 restarts at 0.
  timer = 0.0f;
  return true;
}

double SlotIncome::Credit(double& coinCount, int level, int planeProfitRate) {
  const double payout = Economy::SlotPayout(level, planeProfitRate);
  coinCount = Purse::Add(coinCount, payout);
  CoinLedger::Credit(CoinSource::Slots, payout);
  return payout;
}
