#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/SceneLookup.h"
#include "game/core/SingletonWiring.h"

// Base of the game's scene singletons. At creation (Awake) the component becomes Instance() and, unless
// _isDestory is set on its object, its object survives scene loads. While one lives, a second one is
// logged and removed (its object stays); one that is being destroyed gives way to the next. Subclasses
// that override Awake call this one first and stop when isInstance() is false.
template <class T>
class MonoSingleton : public engine::Component, public SceneLookup<T> {
 public:
  bool _isDestory = false;

  bool isInstance() const { return SceneLookup<T>::Instance() == this; }

  void Awake() override {
    T* first = SceneLookup<T>::Instance();
    if (first && first != this && !first->isDestroying()) {
      SingletonWiring::ReportSecond(typeid(T), first->gameObject()->name, gameObject()->name);
      engine::GameObject::Destroy(this);
      return;
    }
    SceneLookup<T>::Become(static_cast<T*>(this), this);
    if (!_isDestory) engine::GameObject::DontDestroyOnLoad(gameObject());
  }
};
