/*
 * Names the lost level and reports the failure on showing; the return button and the back key both
 * end in GoHome, which closes the dialog before GiveUp settles the defeat.
 */
#include "game/ui/FailDlg.h"

#include "game/config/LocalizationText.h"
#include "game/core/AppData.h"
#include "game/rewards/DlgActions.h"
#include "game/sdk/SDKTool.h"
#include "game/ui/BattleResult.h"

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (!label) return;
  // A plain Text takes the string as it is, so a "#...#" key is looked up only by a
  // LocalizationText.
  if (auto* localized = dynamic_cast<LocalizationText*>(label.get()))
    localized->SetText(text);
  else
    label->text = text;
}

}  // namespace

void FailDlg::OnShow(const DlgArg& obj) {
  BaseDlg::OnShow(obj);
  int level = AppData::Instance().curLevel;
  if (SDKTool* sdk = SDKTool::Instance()) sdk->UMFailLevel(std::to_string(level));
  SetLabel(curLevel, BattleResult::LevelLabel(level));
  SetLabel(ChangeText, "#Challenge Fail#");
  SetLabel(ReturnText, "#Return Home#");
}

void FailDlg::OnBtnListener(const std::string& name) {
  DlgActions::PlayClick();
  if (name == "HideBtn") GoHome();
}

void FailDlg::OnBack() { GoHome(); }

void FailDlg::GoHome() {
  DlgActions::Close(this);
  BattleResult::GiveUp();
}
