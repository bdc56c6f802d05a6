/*
 * Measures the curve once at construction, then uses those measurements to turn progress into an
 * evenly paced position. The constructor samples each section through PointOnSection and stores
 * running distances in lengths_. Evaluate searches that table and hands the section and parameter
 * it finds back to PointOnSection, so resolution_ must stay the one the table was built with.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
  if (points_.size() < 2) return;
  float travelled = 0.0f;
  glm::vec3 previous = points_.front();
  for (size_t section = 0; section + 1 < points_.size(); ++section) {
    for (int piece = 1; piece <= resolution_; ++piece) {
      glm::vec3 p = PointOnSection(section, float(piece) / float(resolution_));
      travelled += glm::length(p - previous);
      lengths_.push_back(travelled);
      previous = p;
    }
  }
}

glm::vec3 CatmullRomPath::PointOnSection(size_t section, float u) const {
  size_t last = points_.size() - 1;
  const glm::vec3& p1 = points_[section];
  const glm::vec3& p2 = points_[section + 1];
  glm::vec3 p0 = section > 0 ? points_[section - 1] : 2.0f * p1 - p2;
  glm::vec3 p3 = section + 2 <= last ? points_[section + 2] : 2.0f * p2 - p1;
  float u2 = u * u, u3 = u2 * u;
  return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

glm::vec3 CatmullRomPath::Evaluate(float t) const {
  if (points_.empty()) return glm::vec3(0.0f);
  if (points_.size() == 1 || t <= 0.0f) return points_.front();
  if (t >= 1.0f) return points_.back();
  if (length() <= 0.0f) return points_.front();  // every point in one place
  float distance = t * length();
  // First piece ending at or past the distance. With lengths 2, 5, 9 and distance 6 it is piece 2,
  // a quarter of the way in.
  size_t piece = size_t(std::lower_bound(lengths_.begin(), lengths_.end(), distance) - lengths_.begin());
  float pieceStart = piece > 0 ? lengths_[piece - 1] : 0.0f;
  float pieceLength = lengths_[piece] - pieceStart;
  float within = pieceLength > 0.0f ? (distance - pieceStart) / pieceLength : 0.0f;
  size_t section = piece / size_t(resolution_);
  float u = (float(piece % size_t(resolution_)) + within) / float(resolution_);
  return PointOnSection(section, u);
}

}  // namespace engine
