#include "game/battle/KnifeShock.h"

void KnifeShock::Update() {}
void KnifeShock::PauseShock() {}
void KnifeShock::PauseKinematic() {}
std::string KnifeShock::AimName() const { return {}; }
