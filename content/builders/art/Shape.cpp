/*
 * Builds polygon outlines for common figures, and copies, merges or measures them. Curves are
 * straight segments sampled by ArcPoints, which the ellipse, rounded rectangle and capsule share.
 * With positive sizes and min below max, the simple figures all wind counter-clockwise in a y-up
 * frame, so they add up when merged. Ring depends on this: it reverses its inner circle to cut the
 * hole.
 */
#include "content/builders/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kCornerSegments = 12;

}  // namespace

// Returns segments + 1 points, because both ends are included. segments must be at least 1, since
// it is the divisor for the step.
Outline ArcPoints(glm::vec2 centre, glm::vec2 radii, float from, float to, int segments) {
  Outline points;
  points.reserve(size_t(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    const float a = from + (to - from) * float(i) / float(segments);
    points.push_back(centre + radii * glm::vec2(std::cos(a), std::sin(a)));
  }
  return points;
}

// Shoelace sum; the modulo supplies the closing edge from the last point to the first. An empty
// outline gives 0.
float SignedArea2(const Outline& outline) {
  float sum = 0.0f;
  for (size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

Shape Shape::Of(Outline outline) { return Shape{{std::move(outline)}}; }

Shape Shape::Circle(glm::vec2 centre, float radius, int segments) {
  return Ellipse(centre, glm::vec2(radius), segments);
}

Shape Shape::Ellipse(glm::vec2 centre, glm::vec2 radii, int segments) {
  Outline points = ArcPoints(centre, radii, 0.0f, 2.0f * kPi, segments);
  // Keeping it would repeat the first point, which an Outline must not do.
  points.pop_back();  // the arc ends where it began
  return Of(std::move(points));
}

Shape Shape::Ring(glm::vec2 centre, float outer, float inner) {
  Shape ring = Circle(centre, outer);
  ring.Add(Circle(centre, inner).Reversed());
  return ring;
}

Shape Shape::Rect(glm::vec2 min, glm::vec2 max) { return Of({min, {max.x, min.y}, max, {min.x, max.y}}); }

Shape Shape::RoundedRect(glm::vec2 min, glm::vec2 max, float radius) {
  // Clamped to half the shorter side so that neighbouring corners cannot overlap: a 100 by 20 box
  // with radius 15 gets 10.
  const float r = std::min({radius, (max.x - min.x) / 2.0f, (max.y - min.y) / 2.0f});
  if (r <= 0.0f) return Rect(min, max);
  Outline points;
  // Arc centres start at max x, max y and go round counter-clockwise, so corner c sweeps from c to
  // c + 1 quarter turns. The straight sides are simply the joins between one arc's end and the
  // next one's start.
  const glm::vec2 corners[4] = {
      {max.x - r, max.y - r}, {min.x + r, max.y - r}, {min.x + r, min.y + r}, {max.x - r, min.y + r}};
  for (int c = 0; c < 4; ++c) {
    const Outline arc =
        ArcPoints(corners[c], glm::vec2(r), float(c) * kPi / 2, float(c + 1) * kPi / 2, kCornerSegments);
    points.insert(points.end(), arc.begin(), arc.end());
  }
  return Of(std::move(points));
}

Shape Shape::RegularPolygon(glm::vec2 centre, int sides, float radius, float rotation) {
  Outline points;
  for (int i = 0; i < sides; ++i) {
    // The added quarter turn puts the first corner on the +y side of the centre when rotation is
    // 0.
    const float a = rotation + kPi / 2 + 2.0f * kPi * float(i) / float(sides);
    points.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  return Of(std::move(points));
}

Shape Shape::Star(glm::vec2 centre, int points, float inner, float outer, float rotation) {
  Outline star;
  for (int i = 0; i < 2 * points; ++i) {
    // Corners alternate outer and inner at half the spacing between tips: a star of 5 points has
    // 10 corners, 36 degrees apart.
    const float a = rotation + kPi / 2 + kPi * float(i) / float(points);
    star.push_back(centre + (i % 2 == 0 ? outer : inner) * glm::vec2(std::cos(a), std::sin(a)));
  }
  return Of(std::move(star));
}

Shape Shape::Capsule(glm::vec2 a, glm::vec2 b, float radius) {
  const glm::vec2 d = b - a;
  // If both ends coincide, atan2(0, 0) gives 0 and the two half circles close into a full circle.
  const float heading = std::atan2(d.y, d.x);
  Outline points = ArcPoints(b, glm::vec2(radius), heading - kPi / 2, heading + kPi / 2, kCornerSegments * 2);
  const Outline back = ArcPoints(a, glm::vec2(radius), heading + kPi / 2, heading + 3 * kPi / 2, kCornerSegments * 2);
  points.insert(points.end(), back.begin(), back.end());
  return Of(std::move(points));
}

Shape& Shape::Add(const Shape& other) {
  outlines.insert(outlines.end(), other.outlines.begin(), other.outlines.end());
  return *this;
}

// A transform that mirrors also flips the winding of each outline, which matters when the result
// is added to other shapes.
Shape Shape::Transformed(const Affine& by) const {
  Shape moved = *this;
  for (Outline& outline : moved.outlines)
    for (glm::vec2& p : outline) p = by.Apply(p);
  return moved;
}

Shape Shape::Reversed() const {
  Shape reversed = *this;
  for (Outline& outline : reversed.outlines) std::reverse(outline.begin(), outline.end());
  return reversed;
}

glm::vec2 Shape::Min() const {
  // Starting from the largest float lets any point lower it. A shape without points returns this
  // start value, and Max returns the lowest float, so the box comes out inverted.
  glm::vec2 low(std::numeric_limits<float>::max());
  for (const Outline& outline : outlines)
    for (glm::vec2 p : outline) low = glm::min(low, p);
  return low;
}

glm::vec2 Shape::Max() const {
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const Outline& outline : outlines)
    for (glm::vec2 p : outline) high = glm::max(high, p);
  return high;
}

}  // namespace art
