#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {

// Plays named animation states on its object and the objects below it. One state plays at a time:
// Play switches at once, a trigger switches through a transition, and a non-looping state that ends
// holds its last frame (or goes on to the state named by its Then). Code waits for a state to end with
// GetStateLength or IsPlaying.
//
// It advances in LateUpdate, after Update, routines and tweens, by the scaled frame time (real time with
// useRealTime), so what it animates shows the state's values that frame. Enabling it again starts over:
// no state (or the default state, when one is set) and no triggers.
class Animator : public Component {
 public:
  bool useRealTime = false;
  float speed = 1.0f;

  // Adds (or gives back) the state of that name.
  AnimationState& AddState(const std::string& name, bool loop = false);
  bool HasState(const std::string& name) const;
  // Played whenever the animator is enabled.
  void SetDefaultState(const std::string& name);
  // A trigger of that name switches to `to`, from the state `from` or, with "", from any state.
  void AddTransition(const std::string& trigger, const std::string& to, const std::string& from = "");

  // Starts the state from its beginning (also when it is already playing).
  void Play(const std::string& name);
  // Stays set until a transition takes it (or ResetTrigger).
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  // Seconds the state lasts; 0 for a state that does not exist.
  float GetStateLength(const std::string& name) const;
  // The state is the current one and has not reached its end (looping states never end).
  bool IsPlaying(const std::string& name) const;
  // The current state's name; empty when none plays.
  const std::string& currentState() const;
  // Time in the current state over its length; goes past 1 as a looping state repeats.
  float normalizedTime() const;

  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Transition {
    std::string trigger;
    std::string to;
    std::string from;
  };

  const AnimationState* Find(const std::string& name) const;
  void TakeTransition();
  void FireEvents(float from, float to);

  std::map<std::string, AnimationState> states_;
  std::vector<Transition> transitions_;
  std::set<std::string> triggers_;
  std::string defaultState_;
  AnimationState* current_ = nullptr;
  float time_ = 0.0f;
  float eventsUpTo_ = -1.0f;  // events up to this time have fired; -1 lets those at 0 fire
  bool ended_ = false;        // a non-looping state reached its end and was put on its last frame
  uint32_t plays_ = 0;        // counts Play calls, so events stop when one of them switches state
};

}  // namespace engine
