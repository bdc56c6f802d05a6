/*
 * Puts the clocks and timeScale back to their starting values; maximumDeltaTime is left alone.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
  deltaTime = 0.0f;
  unscaledDeltaTime = 0.0f;
  timeScale = 1.0f;
  fixedDeltaTime = 0.02f;
  time = 0.0;
  unscaledTime = 0.0;
  fixedTime = 0.0;
  frameCount = 0;
}

}  // namespace engine
