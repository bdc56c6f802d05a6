#include "game/bosses/BoomBoss.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

// The centre is where the burst stands in the world (arenas stand 50 units apart, so a local position
// taken as a world point would miss the pieces of every arena but the first).
void BoomBoss::Boom() {
  const glm::vec3 centre = transform()->position();
  for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, kReach)) {
    engine::GameObject* piece = collider->gameObject();
    auto* body = piece->GetComponent<engine::Rigidbody>();
    if (body && piece->tag == "Boom") body->AddExplosionForce(kForce, centre, kForceRadius);
  }
}
