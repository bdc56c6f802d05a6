#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Base of all behaviour attached to a game object. The engine calls, in this order of a life:
//   Awake      once, when the component is added to an active object (or when its object first becomes
//              active). Other components of the same object may not exist yet: set up only yourself.
//   OnEnable   each time it becomes active and enabled (right after Awake the first time).
//   Start      once, before its first Update; every object of the scene exists by then.
//   FixedUpdate every physics step; Update and LateUpdate every frame (only while active and enabled).
//   OnDisable  each time it stops being active and enabled; its routines are stopped then.
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed, if it was awake.
class Component : public Object {
 public:
  // The calls the world makes on every live component of a frame; each is made only on the components
  // whose class implements it.
  enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kFocus, kQuit, kPhaseCount };
  using Phases = uint8_t;
  template <class T>
  static constexpr Phases PhasesOf();

  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

  // Routines run while this component is active and enabled; they stop when it is disabled or destroyed.
  // The routine runs at once up to its first wait.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle& handle);
  void StopAllCoroutines();

  // Messages by method name (the native side's callbacks): the handler runs with one text argument.
  void RegisterMessage(const std::string& method, std::function<void(const std::string&)> handler);
  bool HandleMessage(const std::string& method, const std::string& argument);

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable not yet
  Phases phases_ = 0;
  std::array<int32_t, kPhaseCount> phaseSlots_ = {-1, -1, -1, -1, -1};  // places in the world's lists
  int routineCount_ = 0;                                                // routines of this component still running
  std::map<std::string, std::function<void(const std::string&)>> messages_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
constexpr engine::Component::Phases engine::Component::PhasesOf() {
  // A class implements a call when &T::Call names a function declared below Component.
  auto bit = [](bool implemented, Phase phase) { return implemented ? Phases(1u << phase) : Phases(0); };
  return bit(!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>, kFixedUpdate) |
         bit(!std::is_same_v<decltype(&T::Update), void (Component::*)()>, kUpdate) |
         bit(!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>, kLateUpdate) |
         bit(!std::is_same_v<decltype(&T::OnApplicationFocus), void (Component::*)(bool)>, kFocus) |
         bit(!std::is_same_v<decltype(&T::OnApplicationQuit), void (Component::*)()>, kQuit);
}

template <class T>
T* engine::Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
