#include "game/ui/PlainDlg.h"

#include "game/assets/SoundManager.h"
#include "game/ui/UIMgr.h"

void PlainDlg::OnBtnListener(const std::string& name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play(UIBtn);
  if (name == "HideBtn") UIMgr::Instance()->DelDlg(id);
}
