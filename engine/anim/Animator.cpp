/*
 * Runs the current state each frame and moves between states. LateUpdate first takes at most one
 * transition, then advances the time, poses the objects, fires the events passed and last handles
 * the end of the state. Event messages can call back into Play, so plays_ is compared around them
 * to notice a switch.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AnimationState& Animator::AddState(const std::string& name, bool loop) {
  // For a known name the existing state comes back and the loop argument is ignored. Map entries
  // do not move, so current_ and returned references survive later additions.
  return states_.try_emplace(name, name, loop).first->second;
}

bool Animator::HasState(const std::string& name) const { return states_.count(name) != 0; }

void Animator::SetDefaultState(const std::string& name) { defaultState_ = name; }

void Animator::AddTransition(const std::string& trigger, const std::string& to, const std::string& from) {
  transitions_.push_back({trigger, to, from});
}

void Animator::Play(const std::string& name) {
  auto it = states_.find(name);
  // An unknown name leaves the current state and its time untouched.
  if (it == states_.end()) {
    Log::Error("Animator on " + gameObject()->name + ": no state named " + name);
    return;
  }
  current_ = &it->second;
  time_ = 0.0f;
  eventsUpTo_ = -1.0f;
  ended_ = false;
  ++plays_;
}

void Animator::SetTrigger(const std::string& name) { triggers_.insert(name); }

void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

const AnimationState* Animator::Find(const std::string& name) const {
  auto it = states_.find(name);
  return it == states_.end() ? nullptr : &it->second;
}

float Animator::GetStateLength(const std::string& name) const {
  const AnimationState* state = Find(name);
  return state ? state->length() : 0.0f;
}

bool Animator::IsPlaying(const std::string& name) const {
  return current_ && current_->name() == name && (current_->loop() || time_ < current_->length());
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return current_ ? current_->name() : none;
}

float Animator::normalizedTime() const {
  if (!current_) return 0.0f;
  float length = current_->length();
  return length > 0.0f ? time_ / length : 1.0f;
}

void Animator::OnEnable() {
  current_ = nullptr;
  triggers_.clear();
  if (!defaultState_.empty()) Play(defaultState_);
}

void Animator::TakeTransition() {
  // The first match in order of addition wins. Other triggers stay set for later frames, as does
  // one whose `from` is not the current state.
  for (const Transition& t : transitions_) {
    if (!triggers_.count(t.trigger)) continue;
    if (!t.from.empty() && currentState() != t.from) continue;
    triggers_.erase(t.trigger);
    Play(t.to);
    return;
  }
}

void Animator::LateUpdate() {
  TakeTransition();
  if (!current_ || ended_) return;
  time_ += (useRealTime ? Time::unscaledDeltaTime : Time::deltaTime) * speed;
  AnimationState* state = current_;
  float length = state->length();
  // A looping state of zero length is handled as a non-looping one, since fmod and the repeat
  // count would divide by zero.
  bool looping = state->loop() && length > 0.0f;
  // With length 0.5 and time 1.2 the pose is taken at 0.2; time_ itself keeps growing so that
  // FireEvents can count repeats.
  float at = looping ? std::fmod(time_, length) : std::min(time_, length);
  state->Apply(gameObject(), at);
  uint32_t plays = plays_;
  FireEvents(eventsUpTo_, looping ? time_ : std::min(time_, length));
  if (plays != plays_ || looping || time_ < length) return;
  // Set before Play, which clears it on success. If the next state does not exist, it stays set
  // and the error is not logged again every frame.
  ended_ = true;
  if (!state->next().empty()) Play(state->next());
}

// Fires the events between two times of the current state (times past the length count the repeats of a
// looping state), in time order.
void Animator::FireEvents(float from, float to) {
  const AnimationState* state = current_;
  float length = state->length();
  // Stored before sending, so that a Play inside a message can reset it without being overwritten
  // afterwards.
  eventsUpTo_ = to;
  uint32_t plays = plays_;
  // From 0.4 to 0.6 with length 0.5 covers repeats 0 and 1, so an event at 0 fires at 0.5. The
  // maximum handles the initial -1.
  int firstRepeat = state->loop() && length > 0.0f ? std::max(0, int(std::floor(from / length))) : 0;
  int lastRepeat = state->loop() && length > 0.0f ? int(std::floor(to / length)) : 0;
  for (int repeat = firstRepeat; repeat <= lastRepeat; ++repeat) {
    for (const auto& e : state->events()) {
      float when = e.time + float(repeat) * length;
      // The start is excluded and the end included, so an event exactly on a frame boundary fires
      // once.
      if (when <= from || when > to) continue;
      gameObject()->SendMessage(e.message, e.argument);
      if (plays != plays_ || !isActiveAndEnabled()) return;
    }
  }
}

}  // namespace engine
