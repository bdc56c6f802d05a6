/*
 * Each press plays the click; "HideBtn" closes the dialog and every other name quits.
 */
#include "game/ui/ExitDlg.h"

#include "engine/core/Application.h"
#include "game/rewards/DlgActions.h"

void ExitDlg::OnBtnListener(const std::string& name) {
  DlgActions::PlayClick();
  if (name == "HideBtn")
    DlgActions::Close(this);
  else
    engine::Application::Quit();
}
