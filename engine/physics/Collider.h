#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
struct PhysicsBody;

// A shape of its object that takes part in contacts, ray casts and overlap queries. With a Rigidbody on
// the same object, the first collider enabled there moves with the body; every other collider is static: physics
// never moves it, but it follows its transform when code moves it. A trigger reports OnTriggerEnter and
// OnTriggerExit instead of pushing. Disabling it (SetEnabled(false)), deactivating or destroying its
// object takes it out of the world at once: it is never reported or hit again.
class Collider : public Component {
 public:
  Collider();  // out of line: the Bullet side is only known to the physics sources
  ~Collider() override;

  glm::vec3 center{0.0f};  // in the object's local space
  bool isTrigger = false;

  // The point of the shape nearest to a world point; the point itself when it lies inside.
  virtual glm::vec3 ClosestPoint(const glm::vec3& point) const = 0;
  // The world-space box around the shape as its transform places it now.
  virtual Bounds bounds() const = 0;

  // The shape's centre in world space.
  glm::vec3 worldCenter() const;

  // The rigid body this collider belongs to: the first enabled one on its object or above.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

  // Dimensions of the shape in world units (the object's scale applied), packed by each kind. A change of
  // these rebuilds the shape in the physics world.
  using ShapeSize = glm::vec4;
  virtual ShapeSize worldSize() const = 0;
  virtual std::unique_ptr<btCollisionShape> CreateShape(const ShapeSize& size) const = 0;

 private:
  friend class PhysicsWorld;
  bool registered_ = false;            // listed by the physics world (enabled and active)
  std::unique_ptr<PhysicsBody> body_;  // owned here, built, placed and stepped by the physics world
};

}  // namespace engine
