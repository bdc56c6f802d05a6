#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A smooth curve through every point in order (uniform Catmull-Rom, ends extended by mirroring). It is
// walked at an even speed: each section between two points is measured with `resolution` straight pieces,
// and a progress maps to the distance travelled along the whole path.
class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  CatmullRomPath(std::vector<glm::vec3> points, int resolution);

  // The point at progress t in [0, 1] (clamped): the first point at 0, the last at 1.
  glm::vec3 Evaluate(float t) const;
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  const std::vector<glm::vec3>& points() const { return points_; }

 private:
  glm::vec3 PointOnSection(size_t section, float u) const;

  std::vector<glm::vec3> points_;
  int resolution_ = 1;
  // Distance along the path at the end of each piece, resolution_ pieces per section.
  std::vector<float> lengths_;
};

}  // namespace engine
