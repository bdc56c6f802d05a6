#pragma once
#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "game/config/LocalizationText.h"
#include "game/ui/BaseDlg.h"

// Opened when the tutorial battle's first stage is cleared: the promise of the Tyrannosaurus. Its one button
// lets the battle go on (it waits for isGuideTip) with the knife of level 30. Takes no argument.
class GuideTipDlg : public BaseDlg {
 public:
  static constexpr const char* kTipKey = "#get Level 30 to try Tyrannosaurus!#";
  static constexpr const char* kHideKey = "#Start Now#";

  engine::Ref<LocalizationText> Tip;
  engine::Ref<LocalizationText> HideText;

  void OnShow(const DlgArg& obj = {}) override;
  void OnBtnListener(const std::string& name);
  // Back answers the tip as its button does: the battle goes on with the fire knives and the step is reported.
  void OnBack() override;

 private:
  void Accept();
};
