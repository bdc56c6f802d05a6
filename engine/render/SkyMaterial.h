#pragma once
#include <string>

#include <glm/vec4.hpp>

namespace engine {

// The sky behind the world: a vertical gradient from the colour straight up, through the colour at the
// horizon, to the colour straight down. Its colours are also reachable by property name, as the arena
// themes set them: "_TopColor", "_MiddleColor", "_BottomColor".
class SkyMaterial {
 public:
  static constexpr const char* kTopColor = "_TopColor";
  static constexpr const char* kMiddleColor = "_MiddleColor";
  static constexpr const char* kBottomColor = "_BottomColor";

  glm::vec4 topColor{0.25f, 0.5f, 0.9f, 1.0f};
  glm::vec4 middleColor{0.8f, 0.9f, 1.0f, 1.0f};
  glm::vec4 bottomColor{0.4f, 0.6f, 0.8f, 1.0f};
  // Above 1 the horizon band narrows and the top and bottom colours spread towards it.
  float exponent = 1.0f;
  // Painted on the view rather than around the world: the height is the point's height on the screen
  // (-1 at the bottom edge, 1 at the top), whichever way the camera looks. A backdrop behind a display.
  bool fixedToView = false;

  bool HasProperty(const std::string& name) const;
  // An unknown name is logged and changes nothing.
  void SetColor(const std::string& name, const glm::vec4& color);
  // An unknown name is logged and reads black.
  glm::vec4 GetColor(const std::string& name) const;

  // The sky's colour in a world direction's height (-1 straight down to 1 straight up).
  glm::vec4 ColorAt(float height) const;

 private:
  glm::vec4* Find(const std::string& name);
};

}  // namespace engine
