#pragma once
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonWiring.h"

// How the game finds a scene system, the one way: X::Instance() where doing nothing is right when there is
// none, X::Required() where the caller cannot do its work without it (absent: logged once, a debug build
// stops). The system says when it becomes the one found; it is held weakly through the scene object whose life
// it shares (itself, or the component that implements it), so a destroyed one reads null.
template <class T>
class SceneLookup {
 public:
  static T* Instance() { return life_ ? current_ : nullptr; }
  static T* Required() {
    T* system = Instance();
    if (!system) SingletonWiring::ReportAbsent(typeid(T));
    return system;
  }

 protected:
  static void Become(T* system, engine::Object* life) {
    current_ = system;
    life_ = life;
  }
  // Only the current one gives up its place; another that was never found changes nothing.
  static void Leave(const T* system) {
    if (current_ != system) return;
    current_ = nullptr;
    life_.reset();
  }

 private:
  static inline T* current_ = nullptr;
  static inline engine::Ref<engine::Object> life_;
};
