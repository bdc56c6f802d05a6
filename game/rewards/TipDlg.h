#pragma once
#include <any>

#include "engine/core/Ref.h"
#include "game/config/LocalizationText.h"
#include "game/rewards/SelfClosingDlg.h"

// One line of text for a second: refusals and confirmations. Takes the text (a std::string); a text that
// is a key of the language sheet shows in the player's language, any other as it is.
class TipDlg : public SelfClosingDlg {
 public:
  static constexpr float kShowSeconds = 1.0f;

  engine::Ref<LocalizationText> tip;

  void OnShow(const DlgArg& obj = {}) override;
};
