#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Ray.h"
#include "engine/render/SkyMaterial.h"

namespace engine {

// A perspective view of the world into the game view, looking along its object's forward (+z) with its
// up (+y) up and +x on the right of the screen. Viewport coordinates run from (0, 0) at the bottom left
// to (1, 1) at the top right; their z is the distance in front of the camera (negative behind it).
// Screen points are pixels of the game view (Screen::width() x Screen::height()). Projection works the
// same with or without a window.
class Camera : public Component {
 public:
  enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  ClearFlags clearFlags = ClearFlags::Skybox;
  glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  // The sky a Skybox camera shows; null: the scene's (RenderSettings::skybox).
  std::shared_ptr<SkyMaterial> skybox;
  float depth = 0.0f;          // cameras draw in rising depth
  unsigned cullingMask = ~0u;  // bit n: draws objects of layer n

  // The first enabled camera tagged "MainCamera", else the first enabled camera, else null.
  static Camera* main();
  // Every enabled camera, in drawing order.
  static std::vector<Camera*> allCameras();
  // The same into a list the caller keeps, so a frame need not allocate.
  static void AllCameras(std::vector<Camera*>& into);

  float aspect() const;  // of the game view
  glm::mat4 projectionMatrix() const;
  glm::mat4 worldToCameraMatrix() const;  // to the projection's right-handed eye space

  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  Ray ViewportPointToRay(const glm::vec2& viewport) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec3 ViewportToLocal(const glm::vec3& viewport) const;
};

}  // namespace engine
