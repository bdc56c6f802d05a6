#pragma once
#include <string>

#include "game/ui/BaseDlg.h"

// The studio's notice board. Takes no argument.
class NoticeDlg : public BaseDlg {
 public:
  void OnBtnListener(const std::string& name);
};
