/*
 * Fills the tutorial's batches with bullseye targets at fixed angles on an arc and moves the boss
 * into the batch after them, so the level's batch containers must exist before PlaceTargets runs.
 */
#include "content/builders/battle/GuideArena.h"

#include <cmath>

#include <glm/glm.hpp>

#include "content/builders/battle/TargetArt.h"
#include "content/builders/battle/TargetTemplate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/BatchItem.h"
#include "game/battle/TargetManager.h"

namespace {

constexpr float kArcRadius = 1.7f;
// One row of degrees per batch; the first angle in a row is the target that starts lit.
constexpr float kAngles[GuideArena::kTargetBatches][3] = {
    {60.0f, 120.0f, 90.0f}, {45.0f, 90.0f, 135.0f}, {40.0f, 90.0f, 140.0f}};
constexpr float kScale = 1.2f;

// A unit at an angle of the arc, its +x towards the arc's centre where the knife stands.
void Place(engine::GameObject* container, float degrees, bool lit) {
  engine::GameObject* unit =
      engine::Prefab::Instantiate(engine::Resources::Load(TargetTemplate::Path(TargetArt::Bullseye)), container);
  const float a = glm::radians(degrees);
  // At 90 degrees the unit sits at (0, 1.7) and is turned by -90, so its +x points down at the
  // centre.
  unit->transform()->localPosition = {kArcRadius * std::cos(a), kArcRadius * std::sin(a), 0.0f};
  unit->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees - 180.0f});
  unit->transform()->localScale = glm::vec3(kScale);
  TargetTemplate::AddGuideMarks(unit, lit);
}

}  // namespace

void GuideArena::PlaceTargets(TargetManager& level) {
  for (int b = 0; b < kTargetBatches && b < int(level.batchItems.size()); ++b) {
    engine::GameObject* container = level.batchItems[b]->gameObject();
    for (int k = 0; k < 3; ++k) Place(container, kAngles[b][k], k == 0);
  }
  // The boss moves only if a batch is left after the three target batches.
  if (level.boss && int(level.batchItems.size()) > kTargetBatches) {
    engine::GameObject* last = level.batchItems[kTargetBatches]->gameObject();
    level.boss->SetParent(last, false);
    level.boss->transform()->localPosition = glm::vec3(0.0f);
  }
}
