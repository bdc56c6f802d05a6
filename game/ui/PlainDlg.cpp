#include "game/ui/PlainDlg.h"

#include "game/assets/SoundManager.h"
#include "game/ui/UIMgr.h"

void PlainDlg::OnBtnListener(const std::string& name) {
  SoundManager::PlaySound(UIBtn);
  if (name == "HideBtn") UIMgr::Instance()->DelDlg(id);
}
