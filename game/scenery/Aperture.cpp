/*
 * Turns its object 20 degrees a second, a full circle in 18 seconds.
 */
#include "game/scenery/Aperture.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Aperture::Update() { transform()->Rotate({0.0f, 0.0f, -kSpeed * engine::Time::deltaTime}); }
