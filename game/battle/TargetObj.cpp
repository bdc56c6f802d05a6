/*
 * Flips the sign of its target's ran when the trigger meets an object tagged Target.
 */
#include "game/battle/TargetObj.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/battle/Target.h"

void TargetObj::OnTriggerEnter(engine::Collider* other) {
  if (!target || !other || other->gameObject()->tag != "Target") return;
  target->ran = -target->ran;
}
