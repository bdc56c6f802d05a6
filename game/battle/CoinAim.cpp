/*
 * Scales and clamps the drag: 100 pixels give 25 degrees, 400 give 90.
 */
#include "game/battle/CoinAim.h"

#include <algorithm>

float CoinAim::MgrAngle(float moveDis) { return std::clamp(moveDis * kDegreesPerPixel, -kLimit, kLimit); }
