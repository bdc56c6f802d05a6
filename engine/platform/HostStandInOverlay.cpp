#include "engine/platform/HostStandInOverlay.h"

#include <cmath>

#include "engine/core/Input.h"

namespace engine {

void HostStandInOverlay::Show() {
  showing_ = true;
  skipped_ = false;
  remaining_ = kSeconds;
}

int HostStandInOverlay::secondsLeft() const { return showing_ ? int(std::ceil(remaining_)) : 0; }

bool HostStandInOverlay::Press(glm::vec2 screenPosition) {
  if (!showing_) return false;
  glm::vec4 area = SkipArea();
  glm::vec2 p = screenPosition / glm::vec2(float(Screen::width()), float(Screen::height()));
  bool hit = p.x >= area.x && p.x <= area.x + area.z && p.y >= area.y && p.y <= area.y + area.w;
  if (hit) skipped_ = true;
  return hit;
}

std::optional<bool> HostStandInOverlay::Tick(float realSeconds) {
  if (!showing_) return std::nullopt;
  remaining_ -= realSeconds;
  if (!skipped_ && remaining_ > 0.0f) return std::nullopt;
  showing_ = false;
  return !skipped_;
}

// Top right, where players look for it.
glm::vec4 HostStandInOverlay::SkipArea() { return {0.72f, 0.90f, 0.24f, 0.06f}; }

}  // namespace engine
