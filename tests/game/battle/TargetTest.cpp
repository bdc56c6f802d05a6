#include "game/battle/Target.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Random.h"
#include "game/battle/BatchItem.h"
#include "game/battle/LevelShape.h"
#include "support/BattleFixture.h"

namespace {

class TargetTest : public BattleFixture {
 protected:
  // The targets of every batch of the arena.
  static std::vector<Target*> Standing() {
    std::vector<Target*> out;
    for (const auto& batch : TargetManager::Instance()->batchItems)
      for (const auto& unit : batch->gameObject()->children())
        if (Target* target = unit->GetComponentInChildren<Target>()) out.push_back(target);
    return out;
  }
};

// Levels 11 to 25 place batches above the patrol's band: a patroller placed there comes down and patrols
// instead of turning every frame where it stands.
TEST_F(TargetTest, APatrollerAboveItsBandComesDownAndPatrols) {
  engine::Random::Seed(11);
  ASSERT_TRUE(ShowLevel(11));
  Frames(30);
  std::vector<Target*> patrollers;
  for (Target* target : Standing())
    if (target->isMove) patrollers.push_back(target);
  ASSERT_FALSE(patrollers.empty());
  for (Target* target : patrollers) {
    glm::vec3 at = target->transform()->position();
    target->transform()->SetPosition({at.x, target->upDis + 0.5f, at.z});
  }
  Frames(120);
  for (Target* target : patrollers) {
    EXPECT_LT(target->transform()->position().y, target->upDis + 0.45f) << "it moves down into its band";
    EXPECT_EQ(target->Motion(), "patrol");
  }
}

// Every level the record accepts draws its targets and its tilt within their bounds.
TEST_F(TargetTest, TheHighestLevelsDrawDefinedMotionsAndTilts) {
  for (int level : {120, 121, 5000, INT_MAX - 1}) {
    EXPECT_EQ(LevelShape::TiltLimit(level), level - 3) << level;
    AppData::Instance().curLevel = level;
    engine::GameObject* body = engine::GameObject::Create("Target");
    Target* target = body->AddComponent<Target>();
    Frames(1);
    EXPECT_GE(target->RotaSpeed, 0.0f) << level;
    EXPECT_LE(target->RotaSpeed, 120.0f) << level;
    engine::GameObject::Destroy(body);
  }
}

}  // namespace
