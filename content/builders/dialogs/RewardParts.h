#pragma once
#include <string>

#include <glm/glm.hpp>

#include "content/builders/ui/DialogKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/config/LocalizationText.h"

// Pieces of the reward and menu dialogs that the dialog kit does not have.
class RewardParts {
 public:
  // A button with its label above and the diamond price under it.
  static engine::Button* DiamondButton(const std::string& name, engine::GameObject* parent, const std::string& label,
                                       int price, glm::vec2 position, glm::vec2 size);
  // A dark band with white text, for captions the code colours.
  static LocalizationText* Band(const std::string& name, engine::GameObject* parent, const std::string& text,
                                glm::vec2 size, glm::vec2 position, int fontSize = engine::UiStyle::kBodySize);
  // The object of a notice: it covers the screen but lets every press through to what lies below.
  static engine::GameObject* NoticeRoot(const std::string& className, engine::GameObject* parent);
  // An icon from the painted sprites that lets presses through.
  static engine::Image* Icon(const std::string& name, const std::string& sprite, engine::GameObject* parent, float size,
                             glm::vec2 position = glm::vec2(0.0f));
};
