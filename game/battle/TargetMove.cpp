#include "game/battle/TargetMove.h"

void TargetMove::Move(int) {}
