/*
 * Turns its object 30 degrees a second, a full circle in 12 seconds.
 */
#include "game/scenery/Aperture2.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Aperture2::Update() { transform()->Rotate({0.0f, 0.0f, -kSpeed * engine::Time::deltaTime}); }
