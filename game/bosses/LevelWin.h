#pragma once
#include "game/core/Singleton.h"

// A won level, from the boss's death until its reward is claimed in the win dialog. The level number grows
// once per win (only once the battle tutorial is done) and the reward is paid once. When the record must be
// saved in between (the app loses focus or quits), the win is settled first: the level number grows and what
// is owed of the plain reward is credited at once, so a saved record never holds a level that was won but not
// paid; a later claim pays only what is still owed. The tutorial's win is recorded as won by the claim or
// the settlement, whichever comes first, so its reward is never paid again by a replayed tutorial battle.
class LevelWin : public Singleton<LevelWin> {
 public:
  static constexpr double kDiamonds = 2;
  static constexpr double kAdvertFactor = 2;

  struct Reward {
    double coins = 0;
    double diamonds = 0;
  };

  bool pending() const { return pending_; }
  bool advanced() const { return advanced_; }
  // The boss died: a new win starts (a win already pending goes on unchanged).
  void Begin();
  // AppData.curLevel += 1, once per win, when the battle tutorial is done.
  void Advance();
  // The battle's coins (DynamicData.hitCount) and 2 diamonds; twice both after the advert.
  static Reward Full(bool doubled);
  // What is still owed of that reward; from now on it counts as paid, and the win ends.
  Reward Claim(bool doubled);
  // Advances and credits what is owed of the plain reward now.
  void Settle();
  // Forgets the win (tests, a fresh start).
  void Reset();

 private:
  bool pending_ = false;
  bool advanced_ = false;
  Reward paid_;
};
