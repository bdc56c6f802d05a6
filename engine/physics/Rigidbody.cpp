/*
 * Holds the motion state that game code sets on a rigid body and hands it to the physics world.
 * Velocity changes and pending acceleration are only stored here; PhysicsWorld applies them at the
 * next step and overwrites the velocities with the simulated result. Enabling and disabling
 * register and unregister the body.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kMinMass = 1e-4f;
constexpr float kMinDirection = 1e-6f;

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  // OnDisable may already have removed it; the flag avoids a second removal.
  if (registered_) PhysicsWorld::Get().Remove(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(this); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().Remove(this); }

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  velocity_ = velocity;
  Wake();
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
  angularVelocity_ = radiansPerSecond;
  Wake();
}

glm::vec3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic) return;
  float inverseMass = 1.0f / std::max(mass, kMinMass);
  switch (mode) {
    // With mass 2, a Force of 10 adds 5 to the pending acceleration, which is 0.1 units/s over a
    // 0.02 s step; an Impulse of 10 adds 5 units/s at once.
    case ForceMode::Force: pendingAcceleration_ += force * inverseMass; break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    case ForceMode::Impulse: velocity_ += force * inverseMass; break;
    case ForceMode::VelocityChange: velocity_ += force; break;
  }
  Wake();
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  Collider* collider = PhysicsWorld::Get().PrimaryCollider(this);
  glm::vec3 centre = collider ? collider->worldCenter() : this->position();
  glm::vec3 nearest = collider ? collider->ClosestPoint(position) : centre;
  float distance = glm::length(nearest - position);
  if (radius > 0.0f && distance > radius) return;
  // Fades linearly with the distance to the collider's nearest point: radius 10 and distance 4
  // leave 0.6 of the force. A radius of zero or less means full force at any distance.
  float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  // Lowering the blast origin tilts the push upwards without changing the falloff. A body centred
  // on that origin has no direction and is pushed straight up.
  glm::vec3 away = centre - (position - glm::vec3(0.0f, upwardsModifier, 0.0f));
  glm::vec3 direction = glm::length(away) > kMinDirection ? glm::normalize(away) : glm::vec3(0.0f, 1.0f, 0.0f);
  AddForce(direction * (force * falloff), mode);
}

void Rigidbody::MovePosition(const glm::vec3& position) { transform()->SetPosition(position); }
void Rigidbody::MoveRotation(const glm::quat& rotation) { transform()->SetRotation(rotation); }

}  // namespace engine
