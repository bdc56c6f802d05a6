#pragma once
#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDlg.h"

// The level is lost: back to the workshop, the same level offered again.
class FailDlg : public BaseDlg {
 public:
  engine::Ref<engine::Text> curLevel;
  engine::Ref<engine::Text> ChangeText;
  engine::Ref<engine::Text> ReturnText;

  void OnShow(const DlgArg& obj = {}) override;
  void OnBtnListener(const std::string& name);
  // Back goes home, as the return button does.
  void OnBack() override;

 private:
  void GoHome();
};
