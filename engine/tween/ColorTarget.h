#pragma once
#include <glm/glm.hpp>

namespace engine {

// Anything with a colour that tweens and animations can fade: interface images and texts, materials.
// Scene components implement it next to Component, so tweens and animations hold them by weak handle.
class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual glm::vec4 GetColor() const = 0;
  virtual void SetColor(const glm::vec4& color) = 0;
};

}  // namespace engine
