#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;

// One graphic of a canvas as the frame sees it, in draw order.
struct UiElement {
  Graphic* graphic = nullptr;
  glm::mat4 toCanvas{1.0f};  // its rectangle space onto the canvas plane
  glm::vec4 tint{1.0f};      // multiplies its colour: groups' alpha, pressed and disabled controls
  Rect clip;                 // canvas-plane area it is limited to, when clipped
  bool clipped = false;
};

// Walks a canvas's tree in draw order (depth first, siblings in order, later on top), skipping inactive
// objects and disabled graphics. For drawing it applies groups' alpha and the pressed look of controls; for
// the pointer it keeps only graphics that take it (raycastTarget, no group above blocking).
class UiFrame {
 public:
  enum class Purpose { Draw, Raycast };
  static void Collect(Canvas& canvas, Purpose purpose, std::vector<UiElement>& out);
};

}  // namespace engine
