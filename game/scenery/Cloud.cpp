/*
 * Circles the target about the vertical axis; at speed 1 a round takes 360 seconds.
 */
#include "game/scenery/Cloud.h"

#include "engine/core/Time.h"

void Cloud::Update() {
  if (!target) return;
  transform()->LookAt(target->position());
  transform()->RotateAround(target->position(), {0.0f, 1.0f, 0.0f}, speed * engine::Time::deltaTime);
}
