/*
 * Slides the side menu in and out and draws its dots from AppData. Hiding starts a coroutine that
 * waits out the exit animation before it closes the dialog; OnShow stops that coroutine, so a menu
 * reopened during the slide is not shut by it.
 */
#include "game/ui/ListingDlg.h"

#include "game/core/AppData.h"
#include "game/rewards/DlgActions.h"
#include "game/ui/UIMgr.h"

namespace {

bool AnyDot() {
  const AppData& data = AppData::Instance();
  return data.isTaskComplete || data.isSignDot;
}

}  // namespace

void ListingDlg::OnShow(const DlgArg& obj) {
  StopCoroutine(closing_);
  if (dot) dot->SetActive(AnyDot());
  BaseDlg::OnShow(obj);
  if (animator) animator->Play(kEnter);
  OnRefresh();
}

void ListingDlg::OnRefresh() {
  const AppData& data = AppData::Instance();
  if (dot) dot->SetActive(AnyDot());
  if (signDot) signDot->SetActive(data.isSignDot);
  if (taskDot) taskDot->SetActive(data.isTaskComplete);
}

void ListingDlg::OnBtnListener(const std::string& name) {
  DlgActions::PlayClick();
  UIMgr* ui = UIMgr::Instance();
  if (name == "HideBtn") HideListingDlg();
  if (!ui) return;
  if (name == "SetBtn") ui->ShowDlg(DlgSet);
  if (name == "RankBtn") ui->ShowDlg(DlgRank);
  if (name == "SignBtn") ui->ShowDlg(DlgSign);
}

void ListingDlg::HideListingDlg() {
  // closing_ is set while the slide runs, so a second press does not restart it.
  if (!gameObject()->activeInHierarchy() || closing_) return;
  if (animator) animator->Play(kExit);
  closing_ = StartCoroutine(ICloseAfterExit());
}

engine::Routine ListingDlg::ICloseAfterExit() {
  // Real time, so the wait does not depend on the game's time scale.
  if (animator) co_await engine::WaitForSecondsRealtime{animator->GetStateLength(kExit)};
  closing_ = {};
  DlgActions::Close(this);
}
