#pragma once
#include <any>

#include "engine/core/Component.h"
#include "game/ui/DlgId.h"

// Base of the dialogs. Subclasses override the operations and call these first. The argument convention:
// most dialogs take nothing; the tips take a std::string, the merge dialog an int (the knife level), and
// some a std::map<std::string, std::any> of named values; each dialog says what it takes.
class BaseDlg : public engine::Component {
 public:
  DlgId id = DlgNone;
  // The last argument given to OnShow.
  std::any _param;

  // Keeps obj and shows the dialog.
  virtual void OnShow(const std::any& obj = {});
  virtual void OnHide();
};
