/*
 * Turns mostly about y, with a fifth as much about x.
 */
#include "game/bosses/SickleRota.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void SickleRota::Update() { transform()->Rotate(-glm::vec3(0.2f, 1.0f, 0.0f) * engine::Time::deltaTime * speed); }
