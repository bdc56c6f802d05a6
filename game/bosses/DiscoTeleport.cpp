#include "game/bosses/DiscoTeleport.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

bool DiscoTeleport::Tick(float dt) {
  timer -= dt;
  if (timer >= 0.0f) return false;
  timer = kPeriod;
  return true;
}

glm::vec3 DiscoTeleport::Draw(const Arc& arc) {
  const float u1 = engine::Random::value();
  const float u2 = engine::Random::value();
  const float u3 = engine::Random::value();
  const float theta = glm::radians(arc.rotate + (2.0f * u3 - 1.0f) * arc.rotateOffset);
  const float x = (arc.disX + (2.0f * u1 - 1.0f) * arc.disOffsetX) * std::cos(theta);
  const float y = (arc.disY + (2.0f * u2 - 1.0f) * arc.disOffsetY) * std::sin(theta);
  return {x, y + kLift, 0.0f};
}

glm::vec3 DiscoTeleport::NextPlace(const Arc& arc, const glm::vec3& from) {
  glm::vec3 place = Draw(arc);
  for (int i = 1; i < kMaxDraws && glm::distance(place, from) <= kMinJump; ++i) place = Draw(arc);
  if (glm::distance(place, from) <= kMinJump) engine::Log::Error("disco boss: no place on its arc is far enough");
  return place;
}
