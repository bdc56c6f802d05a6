/*
 * Passes each contact on to the boss, if one is set.
 */
#include "game/bosses/LavaTrigger.h"

#include "game/bosses/Lava.h"

void LavaTrigger::OnTriggerEnter(engine::Collider* other) {
  if (lava) lava->TakeSkill(other);
}
