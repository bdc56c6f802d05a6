/*
 * Shows the translation of its argument, or the text itself when Localized returns nothing, then
 * schedules its own close.
 */
#include "game/rewards/TipDlg.h"

#include "game/rewards/DlgActions.h"

void TipDlg::OnShow(const DlgArg& obj) {
  std::string text = DlgActions::TextArgument(obj);
  std::string translated = DlgActions::Localized(text);
  if (tip) tip->SetText(translated.empty() ? text : translated);
  BaseDlg::OnShow(obj);
  CloseAfter(kShowSeconds);
}
