/*
 * Samples one property's keys at a time and writes the result to the target object. Apply finds
 * the target, asks Sample for a vec4 and copies out the components its property uses. The found
 * object is kept between calls, so a track should stay with one root.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ColorTarget.h"

namespace engine {

AnimationTrack::AnimationTrack(std::string path, AnimatedProperty property, std::vector<Keyframe<glm::vec4>> keys,
                               Ease ease)
    : path_(std::move(path)), property_(property), keys_(std::move(keys)), ease_(ease) {
  // Keys at the same time keep their given order, which allows a jump: Sample at that time returns
  // the last of them.
  std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

glm::vec4 AnimationTrack::Sample(float time) const {
  if (keys_.empty()) return glm::vec4(0.0f);
  // Finds the first key strictly after the time, so the span below is above zero even with
  // duplicate key times.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe<glm::vec4>& k) { return t < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Keyframe<glm::vec4>& before = *(next - 1);
  if (property_ == AnimatedProperty::Active) return before.value;
  float span = next->time - before.time;
  // With keys at 0.1 and 0.3, a time of 0.2 gives 0.5 before easing.
  float u = Easing::Evaluate(ease_, (time - before.time) / span);
  return before.value * (1.0f - u) + next->value * u;
}

GameObject* AnimationTrack::Target(GameObject* root) {
  if (!target_) target_ = path_.empty() ? root : root->Find(path_);
  return target_.get();
}

void AnimationTrack::Apply(GameObject* root, float time) {
  GameObject* target = Target(root);
  if (!target) return;
  glm::vec4 v = Sample(time);
  Transform* t = target->transform();
  switch (property_) {
    case AnimatedProperty::LocalPosition: t->localPosition = glm::vec3(v); break;
    case AnimatedProperty::LocalScale: t->localScale = glm::vec3(v); break;
    case AnimatedProperty::LocalRotation: t->SetLocalEulerAngles(glm::vec3(v)); break;
    case AnimatedProperty::Color:
    case AnimatedProperty::Alpha: {
      auto* colored = target->GetComponent<ColorTarget>();
      if (!colored) return;
      glm::vec4 color = colored->GetColor();
      // An alpha track keeps the red, green and blue just read from the target.
      if (property_ == AnimatedProperty::Alpha)
        color.a = v.x;
      else
        color = v;
      colored->SetColor(color);
      break;
    }
    case AnimatedProperty::Active: target->SetActive(v.x > 0.5f); break;
  }
}

}  // namespace engine
