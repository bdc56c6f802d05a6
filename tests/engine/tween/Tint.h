#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/ColorTarget.h"

// A coloured component for tween and animation tests; counts every write so a test can see that a
// destroyed one is never touched.
class Tint : public engine::Component, public engine::ColorTarget {
 public:
  glm::vec4 GetColor() const override { return color; }
  void SetColor(const glm::vec4& c) override {
    color = c;
    ++writes;
  }
  glm::vec4 color{1.0f};
  static inline int writes = 0;
};
