#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiStyle.h"

class MainLayer;

// The areas of the main layer's template (positions in reference pixels from the screen's centre, y up):
// the top bar both modes share, the workshop panel, the battle panel and the layer the money flies in.
class MainLayerParts {
 public:
  static constexpr glm::vec2 kTopBarAt{0.0f, 852.0f};

  static void TopBar(MainLayer* main, engine::GameObject* layer);
  static void Workshop(MainLayer* main, engine::GameObject* layer);
  static void Battle(MainLayer* main, engine::GameObject* layer);
  static void FlyLayer(MainLayer* main, engine::GameObject* layer);

  // A square button with a painted icon and, when label is given, a caption under the icon.
  static engine::Button* IconButton(const std::string& name, engine::GameObject* parent,
                                    const engine::ButtonColors& colors, glm::vec2 size, glm::vec2 position,
                                    const std::string& icon, const std::string& label = "");
  // The rounded dark backing of counters, timers and the income line.
  static engine::GameObject* Pill(const std::string& name, engine::GameObject* parent, glm::vec2 size,
                                  glm::vec2 position);
};
