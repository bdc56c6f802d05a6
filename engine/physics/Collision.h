#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What OnCollisionEnter tells a component about the solid contact its object just made.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // its object
  Rigidbody* rigidbody = nullptr;    // the rigid body it belongs to, if any
  glm::vec3 point{0.0f};             // where they touch, in world space
  glm::vec3 normal{0.0f};            // at that point, from the other collider towards this one
  glm::vec3 relativeVelocity{0.0f};  // the other's velocity minus this one's, as they met
};

}  // namespace engine
