#pragma once
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

namespace engine {

struct PhysicsBody;

// Axes a rigid body may not move or turn along; combine with |.
enum RigidbodyConstraints {
  FreezeNone = 0,
  FreezePositionX = 1 << 0,
  FreezePositionY = 1 << 1,
  FreezePositionZ = 1 << 2,
  FreezeRotationX = 1 << 3,
  FreezeRotationY = 1 << 4,
  FreezeRotationZ = 1 << 5,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
};

// Puts its object under the physics simulation: the object falls, is pushed by contacts and moves by its
// velocity, and the physics step writes the pose back to its transform. It moves with the first collider
// of its object (one without a collider moves but touches nothing). A kinematic body is moved only by code
// (its transform), pushes dynamic bodies it meets and reports triggers. Settings take effect at the next
// physics step.
class Rigidbody : public Component {
 public:
  Rigidbody();  // out of line: the Bullet side is only known to the physics sources
  ~Rigidbody() override;

  float mass = 1.0f;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = FreezeNone;

  glm::vec3 velocity() const { return velocity_; }
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const { return angularVelocity_; }  // radians per second
  void SetAngularVelocity(const glm::vec3& radiansPerSecond);
  glm::vec3 position() const;

  // Kinematic bodies ignore forces.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  // A push away from an explosion at `position`: along the line from a point `upwardsModifier` below it to
  // the body's centre, falling off linearly from full force to nothing at `radius` (measured to the nearest
  // point of the body's collider). Bodies beyond the radius are not touched; radius 0 reaches everywhere.
  void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);
  // Places the body for the next step; a kinematic body sweeps there, pushing what is in its way.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void Wake() { wake_ = true; }

  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  glm::vec3 pendingAcceleration_{0.0f};  // forces of this step, divided by mass
  bool wake_ = false;
  bool registered_ = false;
  std::unique_ptr<PhysicsBody> body_;  // only while it has no collider of its own
};

}  // namespace engine
