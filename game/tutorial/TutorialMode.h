#pragma once
#include "game/core/GuideId.h"
#include "game/core/Singleton.h"

// The one place the rest of the game asks about the tutorial: whether the first battle is the tutorial's,
// which steps are done, which step is due. The steps themselves live in the player record (completeGuids).
//
// The battle tutorial ends when its win has played out in the win dialog. When the record must be saved
// before that (the app loses focus or quits during the coin level or the win dialog), the win is written to
// the record at once, so a restart neither plays the tutorial battle again nor pays its reward twice; the
// battle still running goes on as the tutorial's until its win has played out.
class TutorialMode : public Singleton<TutorialMode> {
 public:
  // The battle being played (or prepared) is the tutorial's.
  static bool BattleOn();
  static bool IsDone(GuideId step);
  // The buy step: the tutorial battle is over and the first knife not bought through the step.
  static bool BuyStepDue();
  // The workshop keeps its first-run rules (knives placed in order, no free gift boxes) until the first merge.
  static bool FirstMergeDue();

  // The tutorial battle is won: recorded now, while the battle plays its win out as the tutorial's.
  void RecordBattleWon();
  // The win has played out: recorded (if it was not yet), and the battle tutorial is over.
  void EndBattle();
  // Forgets a win still playing out (tests, a fresh start).
  void Reset() { windingUp_ = false; }

 private:
  bool windingUp_ = false;
};
