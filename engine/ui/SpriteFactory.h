#pragma once
#include <cstddef>
#include <memory>

#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiStyle.h"

namespace engine {

// Pictures for the interface made in code, smooth-edged, one per distinct set of parameters (kept and
// shared). Sizes are reference pixels. Each sprite's border covers its rounded corners, so an Image of type
// Sliced stretches it to any size.
class SpriteFactory {
 public:
  // A rounded rectangle filled with a vertical gradient from top to bottom, with a border of borderWidth
  // inside its edge. A radius of half the height makes a bar, radius 0 a plain gradient.
  static std::shared_ptr<Sprite> RoundedRect(int width, int height, float radius, glm::vec4 top, glm::vec4 bottom,
                                             glm::vec4 border = glm::vec4(0.0f), float borderWidth = 0.0f);
  static std::shared_ptr<Sprite> Circle(int diameter, glm::vec4 fill, glm::vec4 border = glm::vec4(0.0f),
                                        float borderWidth = 0.0f);
  // A pressable button: a gradient face with a soft shine on its upper half, sitting on a darker edge
  // that shows thicker along the bottom.
  static std::shared_ptr<Sprite> Button(int width, int height, const ButtonColors& colors);
  // The dialog panel: body colour, 6 px border, corners rounded 36 px.
  static std::shared_ptr<Sprite> Panel(int width, int height);

  static size_t cachedCount();
  static void Clear();
};

}  // namespace engine
