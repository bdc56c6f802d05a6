#pragma once
#include <vector>

#include "game/core/GuideId.h"
#include "game/core/Singleton.h"

class AppData;

// When the record is written during play, so a crash or a kill loses little: soon after what the player
// would hate to lose — a level settled, a purchase, a merge, a reward — coalesced to at most one save every
// kCoalesceSeconds, and at least every kMaxPlaySeconds of play whatever happened. Rules ask for a save with
// Request(); changes of what the player owns (the grid, the knives, diamonds, levels, tutorial steps, coins
// spent) are noticed by comparing the record frame by frame, so no purchase or merge needs to ask.
class AutoSave : public Singleton<AutoSave> {
 public:
  static constexpr double kCoalesceSeconds = 3.0;
  static constexpr double kMaxPlaySeconds = 30.0;

  // Something worth keeping happened: save soon.
  static void Request() { Instance().requested_ = true; }
  // Another frame of `seconds` played with the record as it is now; true when it should be saved now.
  bool Due(const AppData& data, double seconds);
  // The record was just saved.
  void Saved();
  // Forgets what it saw (a record reloaded in tests).
  void Reset();

 private:
  // What the player owns, apart from coins, which the grid pays all the time.
  struct Owned {
    std::vector<int> grid;
    std::vector<int> knives;
    std::vector<GuideId> steps;
    std::vector<int> deliveries;
    double diamonds = 0;
    int level = 0;
    int playerLevel = 0;
    int signDay = 0;
    bool operator==(const Owned&) const = default;
  };
  static Owned Of(const AppData& data);

  bool seen_ = false;
  Owned owned_;
  double coins_ = 0;
  double sinceSave_ = 0;
  bool requested_ = false;
};
