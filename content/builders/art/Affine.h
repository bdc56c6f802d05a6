#pragma once
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>

namespace art {

// A 2D placement: p -> linear * p + offset. Composes right to left like matrices: (a * b)(p) = a(b(p)).
struct Affine {
  glm::mat2 linear{1.0f};
  glm::vec2 offset{0.0f};

  static Affine Translate(glm::vec2 by);
  static Affine Scale(float s);
  static Affine Scale(glm::vec2 s);
  static Affine Rotate(float radians);  // counter-clockwise in a y-up frame
  // Maps a y-up design frame onto y-down pixels: design (0,0) lands on `centre`, one design unit is
  // `pixelsPerUnit` pixels, and the design's +y axis points along `up` (a pixel direction).
  static Affine DesignToPixels(glm::vec2 centre, float pixelsPerUnit, glm::vec2 up);

  glm::vec2 Apply(glm::vec2 p) const { return linear * p + offset; }
  glm::vec2 ApplyToVector(glm::vec2 v) const { return linear * v; }
  Affine operator*(const Affine& inner) const;
  float Scale() const;  // the mean length one unit becomes
};

}  // namespace art
