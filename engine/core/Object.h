#pragma once
#include <memory>

namespace engine {

class Object;

// Shared by an object and every weak handle to it; cleared when the object is really destroyed.
struct ObjectLife {
  Object* object = nullptr;
};

// Base of everything that lives in a scene (game objects and components). Not copyable: parents own
// children, everything else holds a Ref.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<ObjectLife>& life() const { return life_; }
  // Destroy() was called; the object goes away at the end of this frame.
  bool isDestroying() const { return destroying_; }

 protected:
  bool destroying_ = false;
  bool retired_ = false;  // OnDisable/OnDestroy have run; it goes with this frame's destroys
  friend class World;

 private:
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
