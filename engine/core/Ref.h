#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to a scene object: reads null once its target has been destroyed. Every reference kept
// across frames (in a routine, a tween, a field) is one of these.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : life_(target ? target->life() : nullptr) {}

  T* get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { life_.reset(); }

 private:
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
