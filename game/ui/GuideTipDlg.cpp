/*
 * Shows the tip and takes whichever button is pressed, or the back key, as acceptance: isGuideTip
 * is set, step 3 is reported and the dialog closes.
 */
#include "game/ui/GuideTipDlg.h"

#include "game/core/DynamicData.h"
#include "game/rewards/DlgActions.h"
#include "game/tutorial/GuideRecord.h"

void GuideTipDlg::OnShow(const DlgArg& obj) {
  BaseDlg::OnShow(obj);
  if (Tip) Tip->SetText(kTipKey);
  if (HideText) HideText->SetText(kHideKey);
}

void GuideTipDlg::OnBtnListener(const std::string& /*name*/) {
  DlgActions::PlayClick();
  Accept();
}

void GuideTipDlg::OnBack() { Accept(); }

void GuideTipDlg::Accept() {
  DynamicData::Instance().isGuideTip = true;
  GuideRecord::Report(3, "立即体验");
  DlgActions::Close(this);
}
