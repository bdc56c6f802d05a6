#pragma once
#include <string>

#include "game/ui/BaseDlg.h"

// The stand-in of a dialog whose screen is not built yet: a panel with the dialog's name that closes.
class PlainDlg : public BaseDlg {
 public:
  void OnBtnListener(const std::string& name);
};
