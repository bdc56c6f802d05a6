#pragma once
#include <string>

#include "game/ui/BaseDlg.h"

// The ranking, for when the game has a server to rank against; until then it says so. Takes no argument.
class RankDlg : public BaseDlg {
 public:
  void OnBtnListener(const std::string& name);
};
