#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The pieces of the full-screen layers that dialogs do not have (those are in DialogKit).
class LayerKit {
 public:
  // Covers its parent.
  static engine::RectTransform* FullScreen(const std::string& name, engine::GameObject* parent);
  // The workshop's dark blue gradient over the whole parent.
  static engine::Image* Background(engine::GameObject* parent);
  // A painted sprite (SpriteLibrary's name) at that size, letting presses through to what it sits on.
  static engine::Image* Painted(const std::string& name, const std::string& sprite, engine::GameObject* parent,
                                glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));
};
