/*
 * Keeps running coin totals in one function-local static, zeroed on first use, with the source's
 * number as index into the credits.
 */
#include "game/core/CoinLedger.h"

CoinLedger::Books& CoinLedger::books() {
  static Books books;
  return books;
}

void CoinLedger::Credit(CoinSource source, double coins) { books().credited[std::size_t(source)] += coins; }
void CoinLedger::Spend(double coins) { books().spent += coins; }
double CoinLedger::credited(CoinSource source) { return books().credited[std::size_t(source)]; }
double CoinLedger::spent() { return books().spent; }
