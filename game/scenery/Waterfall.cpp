/*
 * Adds up unscaled seconds, then derives the texture offset from them and the speeds.
 */
#include "game/scenery/Waterfall.h"

#include "engine/core/Time.h"

void Waterfall::Update() {
  x += engine::Time::unscaledDeltaTime;
  y += engine::Time::unscaledDeltaTime;
  if (material) material->mainTextureOffset = {x * speedX, y * speedY};
}
