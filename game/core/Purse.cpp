/*
 * Reads and changes both balances in place in the AppData record, so no second copy can drift from
 * it. Spending runs check, report, deduction and, for coins, ledger entry in that order; paying in
 * only raises the balance.
 */
#include "game/core/Purse.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/AppData.h"
#include "game/core/CoinLedger.h"
#include "game/sdk/Analytics.h"

namespace {

constexpr double kLargestBalance = std::numeric_limits<double>::max();  // as the record's limits hold it

const char* ReportName(Purse::Money money) {
  return money == Purse::Money::Coins ? Analytics::kCoins : Analytics::kDiamonds;
}

}  // namespace

double& Purse::Held(Money money) {
  AppData& data = AppData::Instance();
  return money == Money::Coins ? data.coinCount : data.diamonds;
}

double Purse::Balance(Money money) { return Held(money); }

bool Purse::CanAfford(Money money, double amount) { return Balance(money) >= amount; }

bool Purse::TrySpend(Money money, double amount, const std::string& method, Report report) {
  if (!CanAfford(money, amount)) return false;
  double& balance = Held(money);
  // Sent before the deduction, so the report carries the balance held before the purchase: 500
  // held and a price of 120 report 500, not 380.
  switch (report) {
    case Report::WholeNumbers32:
      Analytics::CostCoins(ReportName(money), Analytics::Integer(Analytics::Int32(amount)), method,
                           Analytics::Integer(Analytics::Int32(balance)))
          .Send();
      break;
    // The cast cuts the fraction for the report only: a price of 120.9 is sent as 120, yet 120.9
    // is deducted.
    case Report::WholePrice:
      Analytics::CostCoins(ReportName(money), Analytics::Integer(int64_t(amount)), method, Analytics::Real(balance))
          .Send();
      break;
    case Report::AsTheyAre:
      Analytics::CostCoins(ReportName(money), Analytics::Real(amount), method, Analytics::Real(balance)).Send();
      break;
  }
  balance -= amount;
  if (money == Money::Coins) CoinLedger::Spend(amount);
  return true;
}

void Purse::Credit(Money money, double amount) {
  double& balance = Held(money);
  balance = Add(balance, amount);
}

double Purse::Add(double balance, double amount) {
  if (!(amount > 0)) return balance;  // also a pay-out that is not a number
  // A sum that overflows to infinity comes back as the largest finite double.
  return std::min(balance + amount, kLargestBalance);
}
