/*
 * Copies the target's local rotation, leaving any turn of the parents out of it.
 */
#include "game/scenery/Side.h"

void Side::Update() {
  if (target) transform()->localRotation = target->localRotation;
}
