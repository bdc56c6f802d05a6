#include "game/battle/Knife.h"

#include "game/battle/KnifeObj.h"
#include "game/battle/KnifeShock.h"

engine::GameObject* Knife::_knifeObj() const { return knifeObj ? knifeObj->gameObject() : nullptr; }
bool Knife::isHit() const { return knifeObj && knifeObj->isHit; }
void Knife::Start() {}
void Knife::OnDestroy() {}
void Knife::FixedUpdate() {}
void Knife::OnTriggerEnter(engine::Collider*) {}
void Knife::OnCollisionEnter(const engine::Collision&) {}
void Knife::LaunchKnife() {}
void Knife::KnifeLaunch() {}
void Knife::UpKnife() {}
void Knife::DesTarget() {}
void Knife::FireHitBoss() {}
void Knife::SetParentKnife() {}
void Knife::ResetPos() {}
bool Knife::IsInView(const glm::vec3&) { return true; }
float Knife::angle() const { return 0.0f; }
