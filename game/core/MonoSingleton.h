#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Base of the game's scene singletons. At creation (Awake) the component becomes Instance() and, unless
// _isDestory is set on its object, its object survives scene loads. A later instance replaces the earlier
// one as Instance(); nothing destroys the first. Subclasses that override Awake call this one first.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T* Instance() { return instance_.get(); }

  bool _isDestory = false;

  void Awake() override {
    instance_ = static_cast<T*>(this);
    if (!_isDestory) engine::GameObject::DontDestroyOnLoad(gameObject());
  }

 private:
  static inline engine::Ref<T> instance_;
};
