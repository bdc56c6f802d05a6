#pragma once
#include <functional>

#include "engine/core/Transform.h"

// The path of every flying money icon: its scale pulses once, it spins without end, bursts out to its place
// on a ring around where it starts, then homes in on its counter with in-sine easing. The screens that fly
// icons differ only in how long the pulse and the homing take.
struct IconFlight {
  static constexpr float kPulse = 1.15f;  // 230 over the icon's 200
  static constexpr float kBurstSeconds = 0.33f;

  float pulseHalf = 0.3f;   // seconds each way of the scale pulse
  float homingMin = 0.55f;  // the homing takes a time drawn between these
  float homingMax = 0.7f;

  // Flies icon from where it is; angle places it on the ring. arrived runs when it reaches end (the tweens
  // are bound to the icon, so a destroyed icon never arrives).
  void Launch(engine::Transform* icon, float angle, const engine::Transform& end, std::function<void()> arrived) const;
};
