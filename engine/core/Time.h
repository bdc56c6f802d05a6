#pragma once
#include <cstdint>

namespace engine {

// The engine's clocks, set by the main loop each frame. deltaTime is scaled by timeScale; inside
// FixedUpdate it reads fixedDeltaTime. timeScale is set by TimeScale (ask there, never write it here).
class Time {
 public:
  static inline float deltaTime = 0.0f;
  static inline float unscaledDeltaTime = 0.0f;
  static inline float timeScale = 1.0f;
  static inline float fixedDeltaTime = 0.02f;
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline double time = 0.0;          // scaled seconds since start
  static inline double unscaledTime = 0.0;  // real seconds since start
  static inline double fixedTime = 0.0;
  static inline int64_t frameCount = 0;

  static void Reset();
};

}  // namespace engine
