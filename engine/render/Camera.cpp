/*
 * Keeps the list of enabled cameras and converts points between the world, the viewport and the
 * screen. OnEnable and OnDisable maintain the list, from which the main camera and the drawing
 * order are worked out on each call. Screen conversions go through the viewport ones, and both
 * ways back into the world share ViewportToLocal. The camera's position and rotation are used but
 * not its scale.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

namespace engine {
namespace {

constexpr const char* kMainCameraTag = "MainCamera";

std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

void Camera::OnEnable() { Enabled().push_back(this); }
void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::main() {
  const auto& cameras = Enabled();
  for (Camera* c : cameras)
    if (c->gameObject()->tag == kMainCameraTag) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  AllCameras(cameras);
  return cameras;
}

void Camera::AllCameras(std::vector<Camera*>& into) {
  // By depth, in enabling order where equal; an insertion sort, as a stable sort would allocate.
  into.clear();
  for (Camera* camera : Enabled()) {
    into.push_back(camera);
    // Moves the new camera forward past those of greater depth only: with depths 0 and 2 in place,
    // a 1 swaps once and stops at the 0.
    for (size_t i = into.size() - 1; i > 0 && into[i - 1]->depth > into[i]->depth; --i) std::swap(into[i - 1], into[i]);
  }
}

// A view without height counts as square, which avoids a division by zero.
float Camera::aspect() const { return Screen::height() > 0 ? float(Screen::width()) / float(Screen::height()) : 1.0f; }

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
  // The world is left-handed (z forward); the projection looks down -z, so z is turned over.
  glm::mat4 cameraToWorld =
      glm::translate(glm::mat4(1.0f), transform()->position()) * glm::mat4_cast(transform()->rotation());
  return glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f}) * glm::inverse(cameraToWorld);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  glm::vec3 local = glm::inverse(transform()->rotation()) * (world - transform()->position());
  glm::vec4 clip = projectionMatrix() * glm::vec4(local.x, local.y, -local.z, 1.0f);
  // clip.w equals the distance in front of the camera, so it is near zero for points level with
  // the camera and negative behind it. The floor avoids dividing by zero; callers must check z, as
  // points behind still get an x and y, mirrored.
  float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec3 v = WorldToViewportPoint(world);
  return {v.x * float(Screen::width()), v.y * float(Screen::height()), v.z};
}

glm::vec3 Camera::ViewportToLocal(const glm::vec3& viewport) const {
  // Half the view's height at distance z is tan(fov / 2) * z. With 60 degrees and z = 10 that is
  // about 5.77, so viewport y = 1 lands 5.77 above the axis and y = 0.5 on it.
  float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  return {(viewport.x * 2.0f - 1.0f) * tanHalf * aspect() * viewport.z,
          (viewport.y * 2.0f - 1.0f) * tanHalf * viewport.z, viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  return transform()->position() + transform()->rotation() * ViewportToLocal(viewport);
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
  // The camera is the origin of local space, so this point on the near plane also gives the ray's
  // direction.
  glm::vec3 local = ViewportToLocal({viewport, nearClipPlane});
  return {transform()->position() + transform()->rotation() * local, transform()->rotation() * glm::normalize(local)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  glm::vec2 size{std::max(Screen::width(), 1), std::max(Screen::height(), 1)};
  return ViewportPointToRay(screen / size);
}

}  // namespace engine
