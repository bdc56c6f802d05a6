#pragma once
#include "engine/core/Component.h"

namespace engine {

// Switches for a whole part of the interface: alpha multiplies down the tree, interactable off makes every
// control below it ignore presses, blocksRaycasts off lets the pointer pass through everything below it.
// With ignoreParentGroups the groups above it no longer count.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

}  // namespace engine
