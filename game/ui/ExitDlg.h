#pragma once
#include <string>

#include "game/ui/BaseDlg.h"

// Asks before the game is left: "HideBtn" stays, any other button quits (saving as quitting always does).
// Opened by the back key with no dialog shown, and by closing the window during a battle.
class ExitDlg : public BaseDlg {
 public:
  void OnBtnListener(const std::string& name);
};
