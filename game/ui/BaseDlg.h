#pragma once
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ui/DlgId.h"

// Base of the dialogs. Subclasses override the operations and call these first. The argument convention:
// most dialogs take nothing; the tips take a std::string, the merge dialog an int (the knife level), and
// some a std::map<std::string, std::any> of named values; each dialog says what it takes.
class BaseDlg : public engine::Component {
 public:
  DlgId id = DlgNone;
  // The last argument given to OnShow.
  std::any _param;
  // The part that pops in when the dialog opens (the dim behind it stays still); none: no pop.
  engine::Ref<engine::Transform> popPanel;

  // Keeps obj, shows the dialog and pops its panel in.
  virtual void OnShow(const std::any& obj = {});
  virtual void OnHide();

 private:
  void PopIn();
};
