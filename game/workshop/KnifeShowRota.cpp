/*
 * Turns its object by a fixed step per frame.
 */
#include "game/workshop/KnifeShowRota.h"

#include "engine/core/Transform.h"

void KnifeShowRota::Update() { transform()->Rotate(transform()->up() * speed); }
