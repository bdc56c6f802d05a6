#include "game/battle/TargetObj.h"

#include "game/battle/Target.h"

void TargetObj::OnTriggerEnter(engine::Collider*) {}
