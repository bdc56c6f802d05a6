/*
 * Plays the click for each press, but only HideBtn closes the dialog.
 */
#include "game/ui/PlainDlg.h"

#include "game/assets/SoundManager.h"
#include "game/ui/UIMgr.h"

void PlainDlg::OnBtnListener(const std::string& name) {
  SoundManager::PlaySound(UIBtn);
  if (name != "HideBtn") return;
  if (UIMgr* ui = UIMgr::Required()) ui->DelDlg(id);
}
