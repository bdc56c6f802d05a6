#include "game/battle/MainCameraManager.h"

#include <gtest/gtest.h>

#include "game/battle/KnifeManager.h"
#include "support/BattleFixture.h"

namespace {

class MainCameraManagerTest : public BattleFixture {};

TEST_F(MainCameraManagerTest, ReSetPosPlacesTheRigInTheArenaOfTheLevel) {
  ASSERT_TRUE(ShowLevel(3));
  MainCameraManager* rig = MainCameraManager::Instance();
  EXPECT_EQ(rig->transform()->localPosition, glm::vec3(100.0f, 1.26f, -7.0f));
  EXPECT_NEAR(rig->transform()->localEulerAngles().x, 5.0f, 1e-3f);
}

// A stage turn: 1.5 s, then 60 one-degree frames; a full set of knives, throwing and the next stand's knife only
// at arrival. On the swamp arena its effects show at the drawn batch for 3 s.
TEST_F(MainCameraManagerTest, TheStageTurnGivesTheKnifeOnlyAtArrivalAndShowsTheSwampAtItsBatch) {
  TargetManager* arena = ShowLevel(3);
  ASSERT_TRUE(arena);
  ASSERT_EQ(arena->id, 3);
  Frames(30);
  MainCameraManager* rig = MainCameraManager::Instance();
  ASSERT_FALSE(rig->lavy.empty()) << "the swamp arena lists its effects";
  arena->ranBatch = 1;
  DynamicData& run = DynamicData::Instance();
  run.isBegain = false;
  run.curKnifeCount = 2;  // the stage was left with two knives: the next one starts with five again
  glm::vec3 from = rig->transform()->position();
  arena->NextBatch();
  EXPECT_TRUE(rig->isRotaing);
  int frames = 0;
  while (rig->isRotaing && frames < 400) {
    EXPECT_FALSE(run.isBegain);
    EXPECT_EQ(arena->GetKnife(), nullptr);
    Frames(1);
    ++frames;
  }
  EXPECT_GE(frames, 90 + 60);
  EXPECT_LE(frames, 90 + 60 + 3);
  EXPECT_TRUE(run.isBegain);
  EXPECT_NE(arena->GetKnife(), nullptr);
  EXPECT_EQ(arena->GetKnifeManager(), arena->stages[1].get());
  glm::vec3 centre = planeManager->plane()->position();
  glm::vec2 a(from.x - centre.x, from.z - centre.z),
      b(rig->transform()->position().x - centre.x, rig->transform()->position().z - centre.z);
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(glm::normalize(a), glm::normalize(b)))), 60.0f, 0.1f);
  EXPECT_EQ(run.curKnifeCount, 5);
  for (const auto& effect : rig->lavy) EXPECT_TRUE(effect->activeSelf());
  Frames(181);
  for (const auto& effect : rig->lavy) EXPECT_FALSE(effect->activeSelf());
}

}  // namespace
