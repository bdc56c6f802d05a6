#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Keyframe.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;

enum class AnimatedProperty {
  LocalPosition,  // x, y, z
  LocalScale,     // x, y, z
  LocalRotation,  // Euler degrees x, y, z, blended as angles so a key of 360 spins a whole turn
  Color,          // r, g, b, a of the target's ColorTarget
  Alpha,          // x: the alpha alone of the target's ColorTarget
  Active,         // x: shown while above 0.5; holds each key's value until the next key
};

// One property of one object over a state's time. The object is found by its path from the animator's
// object ("" is that object itself, "A/B" a child B of its child A). Between two keys the value is
// blended along the track's ease; before the first key it holds the first, after the last the last.
class AnimationTrack {
 public:
  AnimationTrack(std::string path, AnimatedProperty property, std::vector<Keyframe<glm::vec4>> keys,
                 Ease ease = Ease::Linear);

  float length() const { return keys_.empty() ? 0.0f : keys_.back().time; }
  glm::vec4 Sample(float time) const;
  // Writes the value at `time` to the target under root; a missing target is skipped.
  void Apply(GameObject* root, float time);

 private:
  GameObject* Target(GameObject* root);

  std::string path_;
  AnimatedProperty property_;
  std::vector<Keyframe<glm::vec4>> keys_;  // in time order
  Ease ease_;
  Ref<GameObject> target_;  // found once, looked for again if it goes
};

}  // namespace engine
