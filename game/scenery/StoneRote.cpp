/*
 * Steps the orbit by speed times frame time, so frame rate does not alter it.
 */
#include "game/scenery/StoneRote.h"

#include "engine/core/Time.h"

void StoneRote::Update() {
  if (target) transform()->RotateAround(target->position(), {0.0f, 1.0f, 0.0f}, speed * engine::Time::deltaTime);
}
