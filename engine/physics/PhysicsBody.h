#pragma once
#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Component;
class Collider;
class Rigidbody;

// What a Bullet body was built from; any change rebuilds it.
struct BodyDesc {
  Rigidbody* driver = nullptr;    // the rigid body that moves it; null: it follows its transform
  Rigidbody* attached = nullptr;  // the rigid body it belongs to (the driver, or one above its object)
  glm::vec4 size{0.0f};
  bool trigger = false;
  bool kinematic = true;  // moved by its transform rather than by the simulation
  float mass = 0.0f;
  int constraints = 0;

  bool operator==(const BodyDesc&) const = default;
};

// The Bullet side of one collider, or of a rigid body that has no collider.
struct PhysicsBody {
  Component* owner = nullptr;    // the collider, or the rigid body when it has none
  Collider* collider = nullptr;  // null for a rigid body without a collider
  BodyDesc desc;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btRigidBody> object;
  // The object's pose when the world last placed it or read it back; any other pose was set by code.
  glm::vec3 lastPosition{0.0f};
  glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 impactVelocity{0.0f};
  // The world place of the object (its transform's version) and the collider's centre when a kinematic
  // body was last placed: while both stay, it is not placed again.
  uint64_t placedVersion = 0;
  glm::vec3 placedCenter{0.0f};  // a dynamic body's velocity as the last step began, for contact reports

  bool dynamic() const { return desc.driver && !desc.kinematic; }
  static PhysicsBody* Of(const btCollisionObject* object) {
    return static_cast<PhysicsBody*>(object->getUserPointer());
  }
};

}  // namespace engine
