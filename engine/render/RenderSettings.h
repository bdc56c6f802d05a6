#pragma once
#include <memory>

#include <glm/vec4.hpp>

#include "engine/render/SkyMaterial.h"

namespace engine {

// The look of the whole scene: linear distance fog, the ambient light on lit faces and the sky behind
// everything.
class RenderSettings {
 public:
  static bool fog;
  static glm::vec4 fogColor;
  static float fogStartDistance;
  static float fogEndDistance;
  static glm::vec4 ambientLight;
  static std::shared_ptr<SkyMaterial> skybox;  // never null

  // Back to the defaults, with a sky of its own (tests, a new scene look).
  static void Reset();
};

}  // namespace engine
