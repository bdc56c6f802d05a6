#include "game/battle/Target.h"

#include "game/battle/Knife.h"
#include "game/battle/TargetMove.h"

void Target::Start() {}
void Target::Update() {}
void Target::OnCollisionEnter(const engine::Collision&) {}
void Target::OnTriggerEnter(engine::Collider*) {}
void Target::DoPlayMove() {}
void Target::Move() {}
void Target::ScaleTarget() {}
void Target::KillAnim() {}
