#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SingletonWiring.h"

// Base of the game's scene singletons. At creation (Awake) the component becomes Instance() and, unless
// _isDestory is set on its object, its object survives scene loads. While one lives, a second one is
// logged and removed (its object stays); one that is being destroyed gives way to the next. Subclasses
// that override Awake call this one first and stop when isInstance() is false.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  // The instance, or null; for callers that work without it too.
  static T* Instance() { return instance_.get(); }
  // For callers that cannot do their work without it: when there is none, that is logged once (and a
  // debug build stops).
  static T* Required() {
    T* instance = instance_.get();
    if (!instance) SingletonWiring::ReportAbsent(typeid(T));
    return instance;
  }

  bool _isDestory = false;

  bool isInstance() const { return instance_.get() == this; }

  void Awake() override {
    T* first = instance_.get();
    if (first && first != this && !first->isDestroying()) {
      SingletonWiring::ReportSecond(typeid(T), first->gameObject()->name, gameObject()->name);
      engine::GameObject::Destroy(this);
      return;
    }
    instance_ = static_cast<T*>(this);
    if (!_isDestory) engine::GameObject::DontDestroyOnLoad(gameObject());
  }

 private:
  static inline engine::Ref<T> instance_;
};
