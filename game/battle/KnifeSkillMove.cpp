#include "game/battle/KnifeSkillMove.h"

void KnifeSkillMove::Start() {}
void KnifeSkillMove::FixedUpdate() {}
