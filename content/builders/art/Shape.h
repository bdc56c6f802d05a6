#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "content/builders/art/Affine.h"

namespace art {

// One closed outline: the last point joins the first (it is not repeated).
using Outline = std::vector<glm::vec2>;

// A set of closed outlines filled by the non-zero rule: outlines wound the same way add up, an outline
// wound the other way inside another cuts a hole.
struct Shape {
  std::vector<Outline> outlines;

  static Shape Of(Outline outline);
  static Shape Circle(glm::vec2 centre, float radius, int segments = 72);
  static Shape Ellipse(glm::vec2 centre, glm::vec2 radii, int segments = 72);
  static Shape Ring(glm::vec2 centre, float outer, float inner);
  static Shape Rect(glm::vec2 min, glm::vec2 max);
  static Shape RoundedRect(glm::vec2 min, glm::vec2 max, float radius);
  static Shape RegularPolygon(glm::vec2 centre, int sides, float radius, float rotation = 0.0f);
  static Shape Star(glm::vec2 centre, int points, float inner, float outer, float rotation = 0.0f);
  static Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);

  Shape& Add(const Shape& other);
  Shape Transformed(const Affine& by) const;
  Shape Reversed() const;  // the same outlines wound the other way, to cut holes
  glm::vec2 Min() const;   // corners of the box round every point
  glm::vec2 Max() const;
};

// Points on a circular arc from `from` to `to` radians, both ends included.
Outline ArcPoints(glm::vec2 centre, glm::vec2 radii, float from, float to, int segments);

// Twice the signed area (positive when counter-clockwise in a y-up frame).
float SignedArea2(const Outline& outline);

}  // namespace art
