#include "app/driver/BossState.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/CoinMove.h"
#include "game/battle/TargetManager.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/Disco.h"
#include "game/bosses/Khazra.h"
#include "game/bosses/Lava.h"
#include "game/bosses/Semicircle.h"
#include "game/bosses/Witch.h"

namespace {

using Json = nlohmann::ordered_json;

Json Vector(const glm::vec3& v) { return Json::array({v.x, v.y, v.z}); }

// The height of the current stage's ground (the foot of its knife stand): what is under it is not seen.
float GroundHeight() {
  const TargetManager* level = TargetManager::Instance();
  if (!level || level->curBatch < 0 || level->curBatch >= int(level->knifeStages.size()) ||
      !level->knifeStages[size_t(level->curBatch)])
    return -1e9f;
  return level->knifeStages[size_t(level->curBatch)]->transform()->position().y;
}

// The box on the screen (pixels: left, bottom, right, top) of every shown mesh of the boss above the ground,
// its hearts and hit-point bar included; null while none of it is in front of the camera.
Json ScreenBox(const BaseBoss& boss) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  const float ground = GroundHeight();
  glm::vec2 low(1e9f), high(-1e9f);
  bool any = false;
  for (engine::MeshRenderer* mesh : boss.gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
    const engine::Bounds box = mesh->bounds();
    glm::vec3 from = box.center - box.extents, to = box.center + box.extents;
    if (to.y < ground) continue;
    from.y = std::max(from.y, ground);
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 c{corner & 1 ? to.x : from.x, corner & 2 ? to.y : from.y, corner & 4 ? to.z : from.z};
      const glm::vec3 p = camera->WorldToScreenPoint(c);
      if (p.z <= 0.0f) continue;
      low = glm::min(low, glm::vec2(p));
      high = glm::max(high, glm::vec2(p));
      any = true;
    }
  }
  return any ? Json::array({low.x, low.y, high.x, high.y}) : Json(nullptr);
}

Json Screen(const glm::vec3& world) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  const glm::vec3 p = camera->WorldToScreenPoint(world);
  return Json::array({p.x, p.y});
}

// A dynamic_cast also matches classes derived from the one named. A boss of a class not listed is
// reported as "BaseBoss", so a new kind needs its own line here.
std::string Kind(const BaseBoss& boss) {
  if (dynamic_cast<const Disco*>(&boss)) return "Disco";
  if (dynamic_cast<const Khazra*>(&boss)) return "Khazra";
  if (dynamic_cast<const Lava*>(&boss)) return "Lava";
  if (dynamic_cast<const Semicircle*>(&boss)) return "Semicircle";
  if (dynamic_cast<const Witch*>(&boss)) return "Witch";
  return "BaseBoss";
}

// Null when there is no level, no boss object or no BaseBoss in that object.
BaseBoss* CurrentBoss() {
  const TargetManager* level = TargetManager::Instance();
  if (!level || !level->boss) return nullptr;
  return level->boss->GetComponentInChildren<BaseBoss>(true);
}

}  // namespace

Json BossState::Boss() {
  BaseBoss* boss = CurrentBoss();
  if (!boss) return nullptr;
  // Where a knife must go: the hit volume's centre (the animated bosses carry it on a moving part).
  const glm::vec3 at = boss->bossCollider ? boss->bossCollider->worldCenter() : boss->transform()->position();
  return {{"name", boss->gameObject()->name}, {"kind", Kind(*boss)}, {"hp", boss->hp()},
          {"clearing", boss->isClearing()},   {"world", Vector(at)}, {"screen", Screen(at)},
          {"screenBox", ScreenBox(*boss)}};
}

Json BossState::Pigs() {
  Json pigs = Json::array();
  const BaseBoss* boss = CurrentBoss();
  if (!boss || !boss->coinLevel) return pigs;
  // The coin level has moved into the stage's leftovers; a pig that is hit leaves it.
  for (CoinMove* pig : boss->coinLevel->GetComponentsInChildren<CoinMove>()) {
    // Leaving out pigs with isTrigger set is what keeps those already hit off the list.
    if (pig->isTrigger) continue;
    const glm::vec3 at = pig->transform()->position();
    pigs.push_back({{"name", pig->gameObject()->name}, {"world", Vector(at)}, {"screen", Screen(at)}});
  }
  return pigs;
}
