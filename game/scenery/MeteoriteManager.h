#pragma once
#include "engine/core/Component.h"

// Sends a pair of meteorites across the sky every few seconds, taken from the scenery pool.
class MeteoriteManager : public engine::Component {
 public:
  static constexpr float kInterval = 5.0f;

  float timer = 3.0f;

  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Launch(const glm::vec3& localPosition);
};
