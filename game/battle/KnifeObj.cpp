#include "game/battle/KnifeObj.h"

void KnifeObj::Start() {}
void KnifeObj::Scale() {}
void KnifeObj::RotateKnife() {}
void KnifeObj::Skill(int) {}
