/*
 * Handles button presses by name: all of them click, and "HideBtn" also closes.
 */
#include "game/ui/RankDlg.h"

#include "game/rewards/DlgActions.h"

void RankDlg::OnBtnListener(const std::string& name) {
  DlgActions::PlayClick();
  if (name == "HideBtn") DlgActions::Close(this);
}
