/*
 * Counts a timer down and, each time it falls below zero, places two pooled meteorites: one at a
 * fixed point, one at a random height. Both are placed relative to this object.
 */
#include "game/scenery/MeteoriteManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/scenery/MeteoriteMove.h"

namespace {

constexpr glm::vec3 kFirstStart{20.0f, 18.0f, 12.0f};
constexpr int kSecondHeightMin = 20, kSecondHeightMax = 22;
constexpr float kSecondX = 20.0f, kSecondZ = 12.0f;

}  // namespace

void MeteoriteManager::Start() { timer = 0.0f; }

// Zero rather than kInterval, so a pair goes out on the first running frame after the object is
// enabled again.
void MeteoriteManager::OnDisable() { timer = 0.0f; }

void MeteoriteManager::Update() {
  timer -= engine::Time::deltaTime;
  if (timer >= 0.0f) return;
  timer = kInterval;
  Launch(kFirstStart);
  Launch({kSecondX, float(engine::Random::Range(kSecondHeightMin, kSecondHeightMax + 1)), kSecondZ});
}

void MeteoriteManager::Launch(const glm::vec3& localPosition) {
  PoolManager* pools = PoolManager::Instance();
  if (!pools) return;
  UnitPool* unit = pools->GetUnit(PoolManager::SceneryPool, [](UnitPool* candidate) {
    auto* meteorite = dynamic_cast<MeteoriteMove*>(candidate);
    return meteorite && meteorite->id == 0;
  });
  // With no unit to hand out, this meteorite is left out until the next round.
  if (!unit) return;
  unit->gameObject()->SetActive(true);
  unit->gameObject()->SetParent(gameObject(), false);
  unit->transform()->localPosition = localPosition;
  // A reused unit may still have another pose, and since it flies along its own axes a leftover
  // rotation would change its course.
  unit->transform()->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}
