#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
  // Normally gone since OnDisable; objects torn down without a lifecycle (process exit) leave here.
  if (registered_) PhysicsWorld::Get().Remove(this);
}

Rigidbody* Collider::attachedRigidbody() const { return PhysicsWorld::Get().AttachedRigidbody(gameObject()); }

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }
void Collider::OnDisable() { PhysicsWorld::Get().Remove(this); }

glm::vec3 Collider::worldCenter() const { return transform()->TransformPoint(center); }

}  // namespace engine
