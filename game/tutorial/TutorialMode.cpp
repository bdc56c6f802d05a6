/*
 * Derives the tutorial's state from the recorded steps plus windingUp_, which keeps BattleOn true
 * from RecordBattleWon until EndBattle.
 */
#include "game/tutorial/TutorialMode.h"

#include "game/tutorial/GuideRecord.h"

bool TutorialMode::BattleOn() { return !IsDone(GuideId::PlayGame) || Instance().windingUp_; }

bool TutorialMode::IsDone(GuideId step) { return GuideRecord::IsDone(step); }

bool TutorialMode::BuyStepDue() { return !BattleOn() && !IsDone(GuideId::SynthesisBtn); }

bool TutorialMode::FirstMergeDue() { return !IsDone(GuideId::Synthesis); }

void TutorialMode::RecordBattleWon() {
  // Only a fresh record sets the flag, so calling this after EndBattle changes nothing.
  if (GuideRecord::Record(GuideId::PlayGame)) windingUp_ = true;
}

void TutorialMode::EndBattle() {
  GuideRecord::Record(GuideId::PlayGame);
  windingUp_ = false;
}
