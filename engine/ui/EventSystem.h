#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Routes the pointer to the interface. At the frame's input step it takes this frame's pointer events, in
// order, and for each finds the topmost graphic under the pointer that takes it (draw order: canvases by
// sorting order, later siblings on top; inactive objects, graphics without raycastTarget and anything under
// a canvas group that does not block raycasts are skipped). Events go to the first object from the hit up
// its parents that handles them:
//   down      PointerDown (and InitializePotentialDrag on the object that would be dragged)
//   move      while pressed: Exit/Enter as the pointer leaves and reaches objects; once it has moved
//             dragThreshold pixels from the press, BeginDrag, then Drag on each move
//   up        PointerUp on the pressed object; Click when released over the object that took the press
//             and no drag ran; Drop on what is under it and EndDrag when a drag ran; Exit
// Like a finger, the pointer is over objects only while pressed. SetEnabled(false) stops all of it; a press
// that was running then ends where the pointer last was (so a dragged icon always finishes its drag).
class EventSystem {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;

  static void Install();  // hooks the routing into the frame's input step, once
  static void SetEnabled(bool enabled);
  static bool enabled();
  static float dragThreshold();
  static void SetDragThreshold(float pixels);

  // Every graphic under a game-view point that takes the pointer, topmost first.
  static std::vector<RaycastResult> RaycastAll(glm::vec2 screen);
  // The topmost object under the point, or null.
  static GameObject* Raycast(glm::vec2 screen);
  // Whether a press is running, and the pointer's state as the handlers see it.
  static bool isPointerDown();
  static const PointerEventData& pointer();

  // Routes these events now (the input step does this with Input::pointerEvents()).
  static void Process(const std::vector<PointerEvent>& events);
  // Forgets the pointer and restores the defaults; for tests.
  static void Reset();
};

}  // namespace engine
