/*
 * Each reported press plays the click sound, but only "HideBtn" closes the dialog.
 */
#include "game/ui/NoticeDlg.h"

#include "game/rewards/DlgActions.h"

void NoticeDlg::OnBtnListener(const std::string& name) {
  DlgActions::PlayClick();
  if (name == "HideBtn") DlgActions::Close(this);
}
