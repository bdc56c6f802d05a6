#pragma once
#include <array>
#include <string>

#include "app/sim/SessionCounts.h"
#include "game/core/CoinLedger.h"

// One line of sessions.csv: the player's state at the end of a session and what the session brought.
struct SessionRow {
  int day = 0;
  int session = 0;
  double coins = 0;
  double diamonds = 0;
  int bestKnife = 0;
  int playerLevel = 0;
  int openSlots = 0;
  long long incomeShown = 0;  // coins a second the workshop shows
  double incomePaid = 0;      // coins a second the slots paid while the player was in the game
  int battleLevel = 0;        // the level the battle stands at
  SessionCounts counts;
  std::array<double, CoinLedger::kSources> coinsBySource{};  // this session's, by CoinSource
  double coinsSpent = 0;
  bool awayInBackground = false;  // the time away before this session was spent in the background

  static std::string CsvHeader();
  std::string CsvLine() const;
};
