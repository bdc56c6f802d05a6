/*
 * Turns by degrees per second times frame time, whatever the frame rate.
 */
#include "game/scenery/StoneSelfRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void StoneSelfRotate::Update() { transform()->Rotate({0.0f, rotateSpeed * engine::Time::deltaTime, 0.0f}); }
