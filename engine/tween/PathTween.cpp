/*
 * Moves a transform along a curve that begins or ends at its current place. Capture or CaptureFrom
 * reads that place and builds path_, so one of them must run before Apply can follow the curve.
 * Read and Write both obey local_, which keeps the points and the result in one space.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

namespace engine {

PathTween::PathTween(Transform* target, std::vector<glm::vec3> waypoints, int resolution, bool local)
    : target_(target), waypoints_(std::move(waypoints)), resolution_(resolution), local_(local) {}

glm::vec3 PathTween::Read() const { return local_ ? target_->localPosition : target_->position(); }

void PathTween::Write(const glm::vec3& position) const {
  if (local_)
    target_->localPosition = position;
  else
    target_->SetPosition(position);
}

std::vector<glm::vec3> PathTween::PointsFromHere(bool relative) const {
  glm::vec3 here = Read();
  std::vector<glm::vec3> points{here};
  for (const glm::vec3& p : waypoints_) points.push_back(relative ? here + p : p);
  return points;
}

void PathTween::Capture(bool relative) { path_ = CatmullRomPath(PointsFromHere(relative), resolution_); }

void PathTween::CaptureFrom(bool relative) {
  std::vector<glm::vec3> points = PointsFromHere(relative);
  // Progress 0 is now the last waypoint and 1 the original place.
  std::reverse(points.begin(), points.end());
  path_ = CatmullRomPath(std::move(points), resolution_);
  Write(path_.Evaluate(0.0f));
}

void PathTween::Apply(int repeats, float eased) {
  const auto& points = path_.points();
  // Repeats continue onward: a path from x = 0 to 5 is shifted by 10 at repeats = 2.
  glm::vec3 shift = points.empty() ? glm::vec3(0.0f) : (points.back() - points.front()) * float(repeats);
  Write(path_.Evaluate(eased) + shift);
}

}  // namespace engine
