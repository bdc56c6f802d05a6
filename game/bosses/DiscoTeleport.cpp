/*
 * Counts down to each teleport and draws its destination, redrawing while the place is too near.
 */
#include "game/bosses/DiscoTeleport.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

bool DiscoTeleport::Tick(float dt) {
  timer -= dt;
  if (timer >= 0.0f) return false;
  // Restarts from the full period: an overshoot is dropped, and a long frame yields one teleport.
  timer = kPeriod;
  return true;
}

glm::vec3 DiscoTeleport::Draw(const Arc& arc) {
  // Separate locals fix the order of the draws; C++ leaves that of arguments open.
  const float u1 = engine::Random::value();
  const float u2 = engine::Random::value();
  const float u3 = engine::Random::value();
  return LevelShape::ArcPoint(arc, u1, u2, u3) + glm::vec3(0.0f, kLift, 0.0f);
}

glm::vec3 DiscoTeleport::NextPlace(const Arc& arc, const glm::vec3& from) {
  glm::vec3 place = Draw(arc);
  for (int i = 1; i < kMaxDraws && glm::distance(place, from) <= kMinJump; ++i) place = Draw(arc);
  if (glm::distance(place, from) <= kMinJump) engine::Log::Error("disco boss: no place on its arc is far enough");
  return place;
}
