#pragma once
#include <string>

namespace engine {
class GameObject;
}

// The target templates "Prefabs/Targets/Target{kind}", one kind per arena (TargetArt): the pooled unit
// (BaseTarget, the knock-back TargetMove) over the Target itself with its collider on the aiming layer,
// its kinematic body, the intact visual "target", the smash effect "boom" and a sensor (TargetObj) that
// turns a patrol round when it meets another target.
class TargetTemplate {
 public:
  static constexpr int kAimLayer = 13;

  static std::string Path(int kind);
  // The pool's template object of that kind (see PoolTemplates).
  static engine::GameObject* Pooled(int kind);
  // The tutorial's additions: a glow behind (lightTarget, hidden unless shown) and the aim mark "core" in
  // front, on the aiming layer and tagged "Core".
  static void AddGuideMarks(engine::GameObject* unit, bool lit);
};
