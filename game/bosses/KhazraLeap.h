#pragma once
#include <glm/glm.hpp>

// The swamp boss's rhythm: a leap straight up every 4 s (real time), the first one at once; once it has sunk
// below the water it waits at height -2, on the side of the last leap, so the leaps alternate sides.
class KhazraLeap {
 public:
  static constexpr float kPeriod = 4.0f;
  static constexpr float kSunkY = -2.2f;
  static constexpr float kHoldY = -2.0f;
  static constexpr float kHoldX = 0.8f;
  static constexpr float kGravity = 4.8069f;
  static constexpr float kLeapFactor = 0.7f;

  float timer = 0.0f;
  bool isRight = true;
  float r = 1.0f;

  // Counts down by dt; true when a leap starts (then r is the side of that leap).
  bool Tick(float dt);
  static bool Sunk(float localY) { return localY < kSunkY; }
  // Where it waits under water after the last leap.
  glm::vec3 HeldPlace() const { return {r * kHoldX, kHoldY, 0.0f}; }
};
