/*
 * Reports ground contacts to the boss as landings, then offers each contact as a skill hit.
 */
#include "game/bosses/TaiGuai.h"

#include "engine/physics/Collider.h"
#include "game/bosses/Semicircle.h"

void TaiGuai::OnTriggerEnter(engine::Collider* other) {
  if (!semicircle || !other) return;
  if (other->gameObject()->tag == "Plane") semicircle->Landed(true);
  semicircle->TakeSkill(other);
}
