#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ui/DlgArg.h"
#include "game/ui/DlgId.h"

// Base of the dialogs. Subclasses override the operations and call these first. What a dialog is opened
// with is a DlgArg; each dialog says which kind it takes.
class BaseDlg : public engine::Component {
 public:
  DlgId id = DlgNone;
  // The last argument given to OnShow.
  DlgArg _param;
  // The part that pops in when the dialog opens (the dim behind it stays still); none: no pop.
  engine::Ref<engine::Transform> popPanel;

  // Keeps obj, shows the dialog and pops its panel in.
  virtual void OnShow(const DlgArg& obj = {});
  virtual void OnHide();
  // The back key while this is the top dialog; it closes the dialog unless the dialog says otherwise (one that
  // must not be left without its action does what its dismissing button does).
  virtual void OnBack();

 private:
  void PopIn();
};
