/*
 * Holds the scene-wide look as static values that start at, and return to, one set of defaults.
 */
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

// Both the initial values and Reset read from here, so the two cannot drift apart.
struct DefaultLook {
  bool fog = false;
  glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  glm::vec4 ambientLight{0.45f, 0.45f, 0.5f, 1.0f};
};

}  // namespace

bool RenderSettings::fog = DefaultLook{}.fog;
glm::vec4 RenderSettings::fogColor = DefaultLook{}.fogColor;
float RenderSettings::fogStartDistance = DefaultLook{}.fogStartDistance;
float RenderSettings::fogEndDistance = DefaultLook{}.fogEndDistance;
glm::vec4 RenderSettings::ambientLight = DefaultLook{}.ambientLight;
std::shared_ptr<SkyMaterial> RenderSettings::skybox = std::make_shared<SkyMaterial>();

void RenderSettings::Reset() {
  DefaultLook look;
  fog = look.fog;
  fogColor = look.fogColor;
  fogStartDistance = look.fogStartDistance;
  fogEndDistance = look.fogEndDistance;
  ambientLight = look.ambientLight;
  // A new object, so changes through pointers to the former sky no longer reach the scene.
  skybox = std::make_shared<SkyMaterial>();
}

}  // namespace engine
