#include "game/battle/MoveTarget.h"

void MoveTarget::Update() {}
