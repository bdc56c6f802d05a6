#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyle.h"

// Pieces of the knife progression and shop dialogs that the dialog kit does not have: texts the code fills
// in (plain texts, which keep what they are given), knife pictures, bars, glows and sparkle bursts.
class ProgressionParts {
 public:
  // White with the dark outline (numbers, texts on pictures), or dark brown on the panel.
  static engine::Text* Value(const std::string& name, engine::GameObject* parent, glm::vec2 size, glm::vec2 position,
                             int fontSize = engine::UiStyle::kLabelSize, bool onDark = true);
  // A knife icon whose level the code sets; it lets presses through.
  static engine::Image* KnifePicture(const std::string& name, engine::GameObject* parent, float size,
                                     glm::vec2 position = glm::vec2(0.0f), int level = 1);
  // A bar from 0 to 1 that the player cannot drag, filled in colors.
  static engine::Slider* Bar(const std::string& name, engine::GameObject* parent, glm::vec2 size, glm::vec2 position,
                             const engine::ButtonColors& colors);
  // A soft round (or oval) glow of color, fading out to its edge.
  static engine::Image* Glow(const std::string& name, engine::GameObject* parent, glm::vec2 size, glm::vec4 color,
                             glm::vec2 position = glm::vec2(0.0f));
  // Light rays round a centre that turn slowly and for ever.
  static engine::GameObject* Rays(const std::string& name, engine::GameObject* parent, float length, glm::vec4 color,
                                  glm::vec2 position = glm::vec2(0.0f));
  // A burst of sparkles flying out from the centre; playing kState (on real time) fires it once.
  static engine::Animator* Sparkles(const std::string& name, engine::GameObject* parent, float radius, glm::vec4 color,
                                    glm::vec2 position = glm::vec2(0.0f));
  static constexpr const char* kState = "Play";
};
