#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyle.h"

// Pieces shared by the workshop's templates (the main layer, the slot, the knife icon). Sizes and positions
// are reference pixels in the parent's rectangle, from its centre.
class WorkshopKit {
 public:
  // A changing number or short text in white with the dark outline; a plain text, so code owns what it shows.
  static engine::Text* Number(const std::string& name, engine::GameObject* parent, const std::string& text,
                              glm::vec2 size, glm::vec2 position, int fontSize = engine::UiStyle::kLabelSize);
  // An invisible rectangle that takes the pointer: a drop target or a holder.
  static engine::RectTransform* Target(const std::string& name, engine::GameObject* parent, glm::vec2 size,
                                       glm::vec2 position, const std::string& tag);
  // A soft glowing disc (sparks, effects).
  static engine::Image* Glow(const std::string& name, engine::GameObject* parent, float size, glm::vec4 colour,
                             glm::vec2 position = glm::vec2(0.0f));
  static engine::RectTransform* RectOf(engine::GameObject* object);
};
