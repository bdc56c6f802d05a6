#pragma once
#include "engine/core/Routine.h"
#include "game/ui/BaseDlg.h"

// A short notice that closes itself. Every opening schedules its own close; a notice opened again before
// then shows the new content and goes with the first close. Real time, so notices close while the game's
// time stands still too.
class SelfClosingDlg : public BaseDlg {
 protected:
  void CloseAfter(float seconds);

 private:
  engine::Routine IClose(float seconds);
};
