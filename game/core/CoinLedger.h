#pragma once
#include <array>
#include <cstddef>

// Where the player's coins come from: every credit of coins is booked here under its source when it is
// decided (a flight still on its way is booked already), every coin purchase as spent. The balance simulator
// reads these books; the game itself never does.
enum class CoinSource { Slots, TimeAway, Battles, Rewards, Sales };

class CoinLedger {
 public:
  static constexpr int kSources = 5;

  static void Credit(CoinSource source, double coins);
  static void Spend(double coins);
  // Totals since the process started.
  static double credited(CoinSource source);
  static double spent();

 private:
  struct Books {
    std::array<double, kSources> credited{};
    double spent = 0.0;
  };
  static Books& books();
};
