#pragma once
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A graphic found under a point of the game view.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  glm::vec2 screenPosition{0.0f};
};

// The one pointer (the finger; the mouse on desktop) as the event system sees it. Positions are game-view
// pixels, origin bottom left. Objects are weak: one destroyed during a press reads null.
struct PointerEventData {
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};        // since the pointer's previous event
  glm::vec2 scrollDelta{0.0f};  // of a wheel turn
  glm::vec2 pressPosition{0.0f};
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;  // an InitializePotentialDrag handler may clear it to drag at once

  RaycastResult pointerCurrentRaycast;  // what is under the pointer now
  RaycastResult pointerPressRaycast;    // what was under it when it went down
  Ref<GameObject> pointerEnter;         // the object it is over (while pressed)
  Ref<GameObject> pointerPress;         // the object that took the press
  Ref<GameObject> rawPointerPress;      // the object under the press, handler or not
  Ref<GameObject> pointerDrag;          // the object that is (or would be) dragged
};

}  // namespace engine
