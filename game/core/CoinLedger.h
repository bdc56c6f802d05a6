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

  struct Books {
    std::array<double, kSources> credited{};
    double spent = 0.0;
  };
  // For a trial that is undone (a save that settles a won level, then puts play back as it was).
  static Books Snapshot() { return books(); }
  static void Restore(const Books& saved) { books() = saved; }

 private:
  static Books& books();
};
