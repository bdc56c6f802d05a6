/*
 * Builds one animation state and poses its objects at a given time. The typed builders widen their
 * keys to vec4 and go through Add, so tracks store a single key type. Each builder returns the
 * state itself, which is what lets calls be chained. Apply only writes track values; events are
 * kept sorted here and sent by Animator.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>

namespace engine {
namespace {

template <class T, class Widen>
std::vector<Keyframe<glm::vec4>> Widened(const std::vector<Keyframe<T>>& keys, Widen widen) {
  std::vector<Keyframe<glm::vec4>> out;
  for (const auto& k : keys) out.push_back({k.time, widen(k.value)});
  return out;
}

glm::vec4 FromVec3(const glm::vec3& v) { return glm::vec4(v, 0.0f); }

}  // namespace

AnimationState::AnimationState(std::string name, bool loop) : name_(std::move(name)), loop_(loop) {}

float AnimationState::length() const {
  // An explicit length of 0 counts as set; only the negative initial value falls through to the
  // scan. With a last key at 0.2 and an event at 0.5 the scan gives 0.5.
  if (length_ >= 0.0f) return length_;
  float last = 0.0f;
  for (const auto& t : tracks_) last = std::max(last, t.length());
  for (const auto& e : events_) last = std::max(last, e.time);
  return last;
}

AnimationState& AnimationState::SetLength(float seconds) {
  // A negative value would read as "not set" in length().
  length_ = std::max(0.0f, seconds);
  return *this;
}

AnimationState& AnimationState::SetLoop(bool loop) {
  loop_ = loop;
  return *this;
}

AnimationState& AnimationState::Then(std::string next) {
  next_ = std::move(next);
  return *this;
}

AnimationState& AnimationState::Add(std::string path, AnimatedProperty property, std::vector<Keyframe<glm::vec4>> keys,
                                    Ease ease) {
  tracks_.emplace_back(std::move(path), property, std::move(keys), ease);
  return *this;
}

AnimationState& AnimationState::Position(std::string path, const std::vector<Keyframe<glm::vec3>>& keys, Ease ease) {
  return Add(std::move(path), AnimatedProperty::LocalPosition, Widened(keys, FromVec3), ease);
}

AnimationState& AnimationState::Scale(std::string path, const std::vector<Keyframe<glm::vec3>>& keys, Ease ease) {
  return Add(std::move(path), AnimatedProperty::LocalScale, Widened(keys, FromVec3), ease);
}

AnimationState& AnimationState::Rotation(std::string path, const std::vector<Keyframe<glm::vec3>>& eulerDegrees,
                                         Ease ease) {
  return Add(std::move(path), AnimatedProperty::LocalRotation, Widened(eulerDegrees, FromVec3), ease);
}

AnimationState& AnimationState::Color(std::string path, const std::vector<Keyframe<glm::vec4>>& keys, Ease ease) {
  return Add(std::move(path), AnimatedProperty::Color, keys, ease);
}

AnimationState& AnimationState::Alpha(std::string path, const std::vector<Keyframe<float>>& keys, Ease ease) {
  return Add(std::move(path), AnimatedProperty::Alpha, Widened(keys, [](float a) { return glm::vec4(a); }), ease);
}

AnimationState& AnimationState::Active(std::string path, const std::vector<Keyframe<bool>>& keys) {
  // 1 and 0 lie on either side of the 0.5 threshold in AnimationTrack::Apply. The ease has no
  // effect, as Sample holds Active keys instead of blending them.
  return Add(std::move(path), AnimatedProperty::Active,
             Widened(keys, [](bool on) { return glm::vec4(on ? 1.0f : 0.0f); }), Ease::Linear);
}

AnimationState& AnimationState::AddEvent(float time, std::string message, std::string argument) {
  Event event{std::max(0.0f, time), std::move(message), std::move(argument)};
  // The search lands after events of equal time, so those fire in the order they were added.
  auto where =
      std::upper_bound(events_.begin(), events_.end(), event.time, [](float t, const Event& e) { return t < e.time; });
  events_.insert(where, std::move(event));
  return *this;
}

void AnimationState::Apply(GameObject* root, float time) {
  // Tracks write in the order they were added, so an Alpha track added after a Color track on the
  // same object decides the alpha.
  for (auto& track : tracks_) track.Apply(root, time);
}

}  // namespace engine
