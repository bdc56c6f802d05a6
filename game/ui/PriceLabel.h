#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A price that turns red while the player cannot pay it and shows in its own colour otherwise.
class PriceLabel {
 public:
  // Takes the label and the colour it has now as its own.
  void Bind(engine::Text* label);
  void Show(bool affordable);

 private:
  engine::Ref<engine::Text> label_;
  glm::vec4 color_{1.0f};
};
