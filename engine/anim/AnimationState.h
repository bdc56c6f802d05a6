#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationTrack.h"
#include "engine/anim/Keyframe.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;

// A named animation of an Animator: keyframe tracks, events and a length. Built once, in a template
// builder:
//   animator->AddState("Pop").Scale("", {{0, {1, 1, 1}}, {0.1f, {1.2f, 1.2f, 1.2f}}, {0.2f, {1, 1, 1}}})
//                            .AddEvent(0.2f, "OnPopEnd");
// Events send the message named (with its argument) to the animator's object, as the native side's
// messages do (GameObject::SendMessage).
class AnimationState {
 public:
  struct Event {
    float time;
    std::string message;
    std::string argument;
  };

  AnimationState(std::string name, bool loop);

  const std::string& name() const { return name_; }
  // The length set, else the time of the last key or event.
  float length() const;
  bool loop() const { return loop_; }
  // The state played when this one ends (non-looping states only); none stays on the last frame.
  const std::string& next() const { return next_; }
  const std::vector<Event>& events() const { return events_; }

  AnimationState& SetLength(float seconds);
  AnimationState& SetLoop(bool loop);
  AnimationState& Then(std::string next);
  AnimationState& Position(std::string path, const std::vector<Keyframe<glm::vec3>>& keys, Ease ease = Ease::Linear);
  AnimationState& Scale(std::string path, const std::vector<Keyframe<glm::vec3>>& keys, Ease ease = Ease::Linear);
  AnimationState& Rotation(std::string path, const std::vector<Keyframe<glm::vec3>>& eulerDegrees,
                           Ease ease = Ease::Linear);
  AnimationState& Color(std::string path, const std::vector<Keyframe<glm::vec4>>& keys, Ease ease = Ease::Linear);
  AnimationState& Alpha(std::string path, const std::vector<Keyframe<float>>& keys, Ease ease = Ease::Linear);
  AnimationState& Active(std::string path, const std::vector<Keyframe<bool>>& keys);
  AnimationState& AddEvent(float time, std::string message, std::string argument = "");

  // Puts every track at `time` (within the state's length).
  void Apply(GameObject* root, float time);

 private:
  AnimationState& Add(std::string path, AnimatedProperty property, std::vector<Keyframe<glm::vec4>> keys, Ease ease);

  std::string name_;
  bool loop_;
  float length_ = -1.0f;  // -1: from the keys
  std::string next_;
  std::vector<AnimationTrack> tracks_;
  std::vector<Event> events_;
};

}  // namespace engine
