#pragma once

namespace engine {

// Where something sits in a rectangle: one of nine places, rows from the top.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Fractions across (0 left, 0.5 centre, 1 right) and down (0 top, 0.5 middle, 1 bottom).
inline float AnchorAcross(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
inline float AnchorDown(TextAnchor a) { return float(int(a) / 3) * 0.5f; }

}  // namespace engine
