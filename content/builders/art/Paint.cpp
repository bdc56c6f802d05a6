/*
 * Builds paints as functions from a pixel position to a colour. The gradient factories reduce a
 * position to a number t, along an axis or as a distance from a centre, and Lookup turns t into a
 * colour by blending the two stops around it.
 */
#include "content/builders/art/Paint.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace art {
namespace {

// Needs at least one stop, in ascending order. With stops at 0, 0.45 and 1, a t of 0.225 blends
// the first two equally. Two stops at the same position make a hard step.
glm::vec4 Lookup(const Paint::Stops& stops, float t) {
  if (t <= stops.front().first) return stops.front().second;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t > stops[i].first) continue;
    const float span = stops[i].first - stops[i - 1].first;
    const float f = span > 0.0f ? (t - stops[i - 1].first) / span : 1.0f;
    return glm::mix(stops[i - 1].second, stops[i].second, f);
  }
  return stops.back().second;
}

}  // namespace

Paint Paint::Solid(const glm::vec4& colour) {
  return Paint([colour](glm::vec2) { return colour; });
}

Paint Paint::Linear(glm::vec2 from, glm::vec2 to, const glm::vec4& a, const glm::vec4& b) {
  return Linear(from, to, Stops{{0.0f, a}, {1.0f, b}});
}

Paint Paint::Linear(glm::vec2 from, glm::vec2 to, Stops stops) {
  const glm::vec2 axis = to - from;
  // The floor avoids dividing by zero: when both points coincide, t is 0 and the first stop's
  // colour fills everything.
  const float length2 = std::max(glm::dot(axis, axis), 1e-6f);
  return Paint([from, axis, length2, stops = std::move(stops)](glm::vec2 p) {
    return Lookup(stops, glm::dot(p - from, axis) / length2);
  });
}

Paint Paint::Radial(glm::vec2 centre, float radius, const glm::vec4& inner, const glm::vec4& outer) {
  return Radial(centre, radius, Stops{{0.0f, inner}, {1.0f, outer}});
}

Paint Paint::Radial(glm::vec2 centre, float radius, Stops stops) {
  const float r = std::max(radius, 1e-3f);
  return Paint(
      [centre, r, stops = std::move(stops)](glm::vec2 p) { return Lookup(stops, glm::length(p - centre) / r); });
}

}  // namespace art
