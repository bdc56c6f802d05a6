#pragma once
#include <string>

// The player's coins and diamonds. Every spending goes through TrySpend, which checks the balance, reports
// the cost and takes it off together, or does none of it; every pay-out goes through Credit, which never
// lowers a balance (nothing negative or not a number is paid) and holds it at the largest value the record
// may hold instead of running past it. Coins spent are booked in the coin ledger; the callers book each
// pay-out's source there when they decide it (a flight may land later).
class Purse {
 public:
  enum class Money { Coins, Diamonds };
  // How the cost report writes the price and the balance: the buy button reports both as 32-bit whole
  // numbers, the dialogs a whole price and the balance as is, the knife shop's coin price both as they are.
  enum class Report { WholeNumbers32, WholePrice, AsTheyAre };

  static double Balance(Money money);
  static bool CanAfford(Money money, double amount);
  // false (and nothing reported or taken) when the balance is short.
  static bool TrySpend(Money money, double amount, const std::string& method, Report report);
  static void Credit(Money money, double amount);
  // The balance after a pay-out of amount: never lower, never past the record's largest value.
  static double Add(double balance, double amount);

 private:
  static double& Held(Money money);
};
