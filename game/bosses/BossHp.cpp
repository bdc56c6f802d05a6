/*
 * Places the fill by hit points, keeping its height and setting z to 0.
 */
#include "game/bosses/BossHp.h"

#include "engine/core/Transform.h"

float BossHp::BarX(double hp) {
  if (hp == 3) return 0.0f;
  if (hp == 2) return kStep;
  return 2.0f * kStep;
}

void BossHp::SetHp(double hp) {
  glm::vec3& p = transform()->localPosition;
  p = {BarX(hp), p.y, 0.0f};
}
