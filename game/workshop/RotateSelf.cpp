/*
 * Adds a fixed step of turn per frame, whatever the frame's length.
 */
#include "game/workshop/RotateSelf.h"

#include "engine/core/Transform.h"

void RotateSelf::Update() { transform()->Rotate({0.0f, speed, 0.0f}); }
