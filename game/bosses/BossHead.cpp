/*
 * Moves the head along its own y axis and reverses the speed at either height limit.
 */
#include "game/bosses/BossHead.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void BossHead::Update() {
  engine::Transform* t = transform();
  t->localPosition += t->localRotation * glm::vec3(0.0f, speed * engine::Time::deltaTime, 0.0f);
  const float y = t->localPosition.y;
  if (y >= kTop || y <= kBottom) speed = -speed;
}
