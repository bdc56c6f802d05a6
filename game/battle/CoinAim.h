#pragma once

// How a horizontal drag aims the knife stand in the coin level: a quarter of a degree per pixel, at most a
// quarter turn either way of straight up (dragging left, a positive distance, turns it to the left).
class CoinAim {
 public:
  static constexpr float kDegreesPerPixel = 0.25f;
  static constexpr float kLimit = 90.0f;
  static constexpr float kUp = 90.0f;

  // DynamicData.curKnifeMgrAngle for a drag of moveDis pixels.
  static float MgrAngle(float moveDis);
  // The stand's angle: 90 is straight up, 180 full left, 0 full right.
  static float StandAngle(float moveDis) { return MgrAngle(moveDis) + kUp; }
};
