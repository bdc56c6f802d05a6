#pragma once
#include <functional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace art {

// What colour a fill puts at each pixel: a solid colour or a gradient through colour stops.
class Paint {
 public:
  using Stops = std::vector<std::pair<float, glm::vec4>>;  // (position 0..1, colour), in order

  static Paint Solid(const glm::vec4& colour);
  // Colour changes from `from` to `to` (pixel points); beyond them the end colours hold.
  static Paint Linear(glm::vec2 from, glm::vec2 to, const glm::vec4& a, const glm::vec4& b);
  static Paint Linear(glm::vec2 from, glm::vec2 to, Stops stops);
  // Colour changes with the distance from `centre`, reaching the last stop at `radius`.
  static Paint Radial(glm::vec2 centre, float radius, const glm::vec4& inner, const glm::vec4& outer);
  static Paint Radial(glm::vec2 centre, float radius, Stops stops);

  glm::vec4 At(glm::vec2 pixel) const { return colour_(pixel); }

 private:
  explicit Paint(std::function<glm::vec4(glm::vec2)> colour) : colour_(std::move(colour)) {}
  std::function<glm::vec4(glm::vec2)> colour_;
};

}  // namespace art
