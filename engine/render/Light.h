#pragma once
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

// A directional light shining along its object's forward (+z), like the sun: only its rotation matters.
class Light : public Component {
 public:
  static constexpr int kMaxLights = 4;  // lights beyond these, in enabling order, are not drawn

  glm::vec4 color{1.0f, 0.96f, 0.9f, 1.0f};
  float intensity = 1.0f;

  // Every enabled light, in the order they were enabled.
  static const std::vector<Light*>& allLights();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
