/*
 * Steps first, then turns if the new x reached an end.
 */
#include "game/bosses/WitchGlide.h"

float WitchGlide::Step(float x, float dt) {
  x += speed * dt;
  if (x >= upDis || x <= kLeftEnd) speed = -speed;
  return x;
}
