#include "game/battle/MoveTarget.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kBand = 1.0f;
}  // namespace

void MoveTarget::Update() {
  glm::vec3 p = transform()->position();
  p.y = std::clamp(p.y, -kBand, kBand);
  transform()->SetPosition(p);
  // The world forward taken along its own axes, as the mover always has.
  transform()->Translate(transform()->forward() * speed * engine::Time::deltaTime);
}
