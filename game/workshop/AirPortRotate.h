#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The display models of the knife display, one per knife level in level order; one is shown at a time.
class AirPortRotate : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> planes;

  void Start() override;
  // Shows model number id (1-based) and hides the others.
  void SelectPlane(int id);
  // The level shown now (0: none).
  int selected() const { return selected_; }

 private:
  int selected_ = 0;
};
