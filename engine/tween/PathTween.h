#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// Moves a transform along a Catmull-Rom path that starts where the transform is when the tween starts and
// passes through the waypoints in order, in world or in local space.
class PathTween : public TweenValue {
 public:
  PathTween(Transform* target, std::vector<glm::vec3> waypoints, int resolution, bool local);

  void Capture(bool relative) override;
  void CaptureFrom(bool relative) override;
  void Apply(int repeats, float eased) override;

 private:
  glm::vec3 Read() const;
  void Write(const glm::vec3& position) const;
  std::vector<glm::vec3> PointsFromHere(bool relative) const;

  Transform* target_;  // guarded by the tween's weak handle on it
  std::vector<glm::vec3> waypoints_;
  int resolution_;
  bool local_;
  CatmullRomPath path_;
};

}  // namespace engine
