/*
 * Turns three button names into dialogs opened through UIMgr; any other name only makes the click
 * sound.
 */
#include "game/ui/PlainMainLayer.h"

#include "engine/core/GameObject.h"
#include "game/assets/SoundManager.h"
#include "game/ui/UIMgr.h"

void PlainMainLayer::OnShow(const std::any& obj) {
  BaseLayer::OnShow(obj);
  if (SoundManager* sound = SoundManager::Instance()) sound->Play(MergeMain);
}

void PlainMainLayer::OnBtnListener(const std::string& name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play(UIBtn);
  UIMgr* ui = UIMgr::Instance();
  if (name == "ShopBtn") {
    ui->ShowDlg(DlgKnifeShop);
  } else if (name == "RankBtn") {
    ui->ShowDlg(DlgRank);
  } else if (name == "ListingBtn") {
    ui->ShowDlg(DlgListing);
    // The button is found by the name it was pressed under, and its dot must stay its first child.
    engine::GameObject* button = gameObject()->FindDeep(name, true);
    if (button && button->childCount() > 0) button->GetChild(0)->SetActive(false);  // its red dot
  }
}
