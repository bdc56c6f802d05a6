#pragma once
#include <string>

#include "GameSession.h"

// Plays a battle through the driver as a steady player would: a press when the knife's aim has rested on a
// target or the boss for a frame, sweeps left and right through the coin level, until a dialog ends it.
// Records what it saw on the way, so flows can check each phase.
class BattleBot {
 public:
  using Json = GameSession::Json;

  struct Seen {
    std::string bossKind;
    bool bossRevealed = false;  // the boss was aimed at with all its hit points
    int bossHits = 0;           // hit points it lost
    bool coinLevel = false;
    int64_t scoreBeforeCoinLevel = -1;
    int64_t scoreAfterCoinLevel = -1;
    int maxPigs = 0;
    bool boxOpened = false;
    std::string endDialog;       // FigerUpDlg, ReliveDlg or FailDlg; empty when time ran out
    double longestFlight = 0.0;  // seconds one thrown knife was seen flying
  };

  explicit BattleBot(GameSession& game) : game_(game) {}

  // Taps the start button, then plays until a dialog shows or `seconds` of game time have passed.
  Seen PlayLevel(double seconds = 120.0);
  // Goes on playing an already running battle (after a revive, or for the next level).
  Seen Play(double seconds = 120.0);
  // Plays until the coin level has begun (a boss killed); false when it never did.
  bool PlayToCoinLevel(double seconds = 120.0);

 private:
  // Only what a bot reads each frame: much cheaper than the whole state.
  Json State() { return game_.Send({{"cmd", "state"}, {"only", {"battle", "dialogs", "dynamic"}}}); }
  void Step(const Json& state);
  void Note(const Json& state);
  void NoteFlight(const Json& battle);
  bool BoxOpen();

  GameSession& game_;
  Seen seen_;
  std::string lastAim_;
  int frames_ = 0;
  int sweeps_ = 0;
  int lastHp_ = 3;
  int flyingId_ = -1;
  int flightStart_ = 0;
};
