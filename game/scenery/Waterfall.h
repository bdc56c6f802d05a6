#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

// Scrolls its material's pattern (falling water, flowing lava), on real time so it flows on while the
// game is paused.
class Waterfall : public engine::Component {
 public:
  std::shared_ptr<engine::Material> material;
  float speedX = 1.0f;
  float speedY = 1.0f;
  float x = 0.0f;
  float y = 0.0f;

  void Update() override;
};
