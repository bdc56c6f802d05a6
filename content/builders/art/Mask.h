#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "content/builders/art/Shape.h"

namespace art {

// How much of each pixel a shape covers (0..1), in pixel coordinates with y down. Painters build masks
// from shapes, combine them, and fill them with a paint on a canvas.
class Mask {
 public:
  Mask(int width, int height);

  // The shape filled by the non-zero rule, anti-aliased: exact across a row, eight samples down a pixel.
  static Mask Fill(int width, int height, const Shape& shape);
  // Every outline's edges drawn as a line `halfWidth` either side, with round joins and ends.
  static Mask Stroke(int width, int height, const Shape& shape, float halfWidth, bool closed = true);
  // The shape grown by `by` pixels all round: its fill and a stroke along its edges.
  static Mask Expanded(int width, int height, const Shape& shape, float by);

  int Width() const { return width_; }
  int Height() const { return height_; }
  float At(int x, int y) const { return cover_[size_t(y) * size_t(width_) + size_t(x)]; }

  Mask& Union(const Mask& other);      // covered by either
  Mask& Intersect(const Mask& other);  // covered by both
  Mask& Subtract(const Mask& other);   // covered by this and not by the other
  Mask Inverted() const;
  Mask Blurred(float radius) const;  // a soft edge about `radius` pixels wide

 private:
  float& Cell(int x, int y) { return cover_[size_t(y) * size_t(width_) + size_t(x)]; }
  void BoxBlurRows(int radius);
  void Transpose();

  int width_;
  int height_;
  std::vector<float> cover_;
};

}  // namespace art
