#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A control lifted out of its place (above the tutorial's darkening) and given back to exactly that place:
// the same parent, the same sibling position, where it was on the screen.
class LiftedControl {
 public:
  // Moves control under above, keeping where it is on the screen; remembers its place first.
  void Lift(engine::GameObject* control, engine::GameObject* above);
  // Puts the control back; nothing when nothing is lifted or the control is gone.
  void PutBack();
  bool lifted() const { return bool(control_); }
  engine::GameObject* root() const { return root_.get(); }
  int siblingIndex() const { return siblingIndex_; }

 private:
  engine::Ref<engine::GameObject> control_;
  engine::Ref<engine::GameObject> root_;
  int siblingIndex_ = 0;
};
