#pragma once

// The witch glides along her stand from side to side and turns at either end.
class WitchGlide {
 public:
  static constexpr float kLeftEnd = -3.0f;
  static constexpr float kStartX = -2.0f;

  float speed = 1.0f;  // units per second; the sign is the direction
  float upDis = 3.0f;  // the right end

  // The local x after dt seconds from x; at an end the direction turns.
  float Step(float x, float dt);
};
