#include "game/tutorial/LiftedControl.h"

void LiftedControl::Lift(engine::GameObject* control, engine::GameObject* above) {
  if (!control || !above) return;
  // Lifting again before PutBack keeps the original place, not the temporary one under above.
  if (!lifted()) {
    root_ = control->parent();
    siblingIndex_ = control->GetSiblingIndex();
  }
  control_ = control;
  control->SetParent(above, true);
}

void LiftedControl::PutBack() {
  engine::GameObject* control = control_.get();
  control_ = nullptr;
  if (!control || !root_) return;
  control->SetParent(root_.get(), true);
  // The index counts among the parent's children, so it is set after the parent.
  control->SetSiblingIndex(siblingIndex_);
}
