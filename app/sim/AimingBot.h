#pragma once
#include "app/sim/DialogHand.h"
#include "app/sim/SessionCounts.h"

// The simulated player in battle: presses when the knife's aim rests on a target or the boss, never sooner than
// a human's reaction time after the knife came onto the stand, sweeps
// the coin level with the arrow keys, and answers the battle's dialogs. Plays from the workshop's start
// button until the game is home again, leaving by the pause button after `maxLevels` levels.
class AimingBot {
 public:
  static constexpr int kReactionFrames = 12;  // 0.2 s at 60 frames a second

  AimingBot(DialogHand& dialogs, SessionCounts& counts) : dialogs_(dialogs), counts_(counts) {}

  // Frames it took (the session's clock counts them).
  int Play(int maxLevels, int maxFrames);

 private:
  bool InWorkshop() const;
  void Aim();
  void Sweep();
  void NoteScore();

  DialogHand& dialogs_;
  SessionCounts& counts_;
  int frames_ = 0;
  int readySince_ = -1;    // the frame the knife on the stand was first seen ready
  bool wasAimed_ = false;  // the aim named a target the frame before
  int sweeps_ = 0;
  bool wasWinning_ = false;
};
