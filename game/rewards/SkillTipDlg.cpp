/*
 * Picks the picture that matches the text argument, then opens and schedules the close; any other
 * text leaves the picture as it was.
 */
#include "game/rewards/SkillTipDlg.h"

#include "game/rewards/DlgActions.h"

void SkillTipDlg::OnShow(const DlgArg& obj) {
  std::string text = DlgActions::TextArgument(obj);
  if (tip && text == kQuickTip) tip->sprite = tips[0];
  if (tip && text == kProfitTip) tip->sprite = tips[1];
  BaseDlg::OnShow(obj);
  CloseAfter(kShowSeconds);
}
