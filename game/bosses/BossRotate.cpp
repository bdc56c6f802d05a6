/*
 * Scales the turn by the frame time, so frame rate doesn't matter.
 */
#include "game/bosses/BossRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void BossRotate::Update() { transform()->Rotate({kDegreesPerSecond * engine::Time::deltaTime, 0.0f, 0.0f}); }
