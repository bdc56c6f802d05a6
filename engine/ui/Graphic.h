#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/ColorTarget.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class RectTransform;

// Something drawn on a canvas in its object's rectangle: a colour (with alpha) and whether it catches the
// pointer. Graphics draw in hierarchy order, later siblings on top. Tweens and animations fade its colour.
class Graphic : public Component, public ColorTarget {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;

  glm::vec4 GetColor() const override { return color; }
  void SetColor(const glm::vec4& value) override { color = value; }

  RectTransform* rectTransform() const;
  // Its triangles in its rectangle's space; pixelScale is game-view pixels per reference pixel.
  virtual void BuildMesh(UiMesh& mesh, float pixelScale) const = 0;
  // Whether a point of its rectangle's space catches the pointer: anywhere in the rectangle.
  virtual bool Raycast(glm::vec2 local) const;
};

}  // namespace engine
