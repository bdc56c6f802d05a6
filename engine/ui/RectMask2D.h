#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to its rectangle (as seen on the screen, so keep it unrotated), both
// for drawing and for the pointer: scrolled lists show and take presses only inside their view.
class RectMask2D : public Component {};

}  // namespace engine
