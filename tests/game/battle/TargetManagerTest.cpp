/*
 * Checks how an arena fills its batches with targets, how it counts and advances them, and when
 * its stand holds a knife. Placing is spread over frames, so the tests run frames until it ends or
 * a bound is reached before they count children. An oversized target built here forces the case in
 * which a batch has to give up.
 */
#include "game/battle/TargetManager.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/core/Random.h"
#include "engine/physics/SphereCollider.h"
#include "game/assets/UnitPool.h"
#include "game/battle/BaseTarget.h"
#include "game/battle/BatchItem.h"
#include "game/battle/KnifeManager.h"
#include "game/battle/LevelShape.h"
#include "game/battle/Target.h"
#include "support/BattleFixture.h"

namespace {

class TargetManagerTest : public BattleFixture {};

constexpr int kHugeKind = 99;

// Every level places all its batches within a bounded number of frames: a batch whose targets can never
// fit gives up after its attempts (and says so) instead of retrying for ever.
TEST_F(TargetManagerTest, EveryLevelFromOneToSixtyPlacesItsBatchesWithinBoundedFrames) {
  constexpr int kFrameBound = 900;
  engine::Random::Seed(1);  // the same draws whichever tests ran before
  for (int level = 1; level <= 60; ++level) {
    TargetManager* arena = ShowLevel(level);
    ASSERT_TRUE(arena) << level;
    int frames = 0;
    // The frame bound also ends this loop, so a batch that retried for ever fails the check below
    // instead of hanging the test.
    while (arena->IsPlacing() && frames < kFrameBound) {
      Frames(1);
      ++frames;
    }
    EXPECT_LT(frames, kFrameBound) << "level " << level;
    EXPECT_EQ(arena->sumBatch, LevelShape::SumBatch(level));
    // The last batch is left out of this comparison: with 3 batches on level 1, only indices 0 and
    // 1 are checked.
    for (int i = 0; i + 1 < arena->sumBatch; ++i) {
      BatchItem* batch = arena->batchItems[size_t(i)].get();
      EXPECT_EQ(batch->gameObject()->childCount(), batch->targetCount()) << "level " << level << " batch " << i;
    }
  }
  // These words belong to the message a batch logs when it gives up, so their absence shows that
  // no batch on the sixty levels ended short.
  EXPECT_FALSE(LoggedContaining("targets fit"));
}

// A target as wide as the arena: the first fits, no second one ever can.
engine::GameObject* BuildHugeTarget(engine::GameObject* parent) {
  engine::GameObject* unit = engine::GameObject::Create("Huge", parent);
  unit->SetActive(false);
  auto* kind = unit->AddComponent<BaseTarget>();
  kind->id = kHugeKind;
  kind->poolType = PoolManager::TargetPool;
  engine::GameObject* body = engine::GameObject::Create("Target", unit);
  body->AddComponent<engine::SphereCollider>()->radius = 40.0f;
  body->AddComponent<Target>();
  return unit;
}

TEST_F(TargetManagerTest, ABatchThatCanNeverFitEndsWithTheTargetsPlacedAndSaysSo) {
  AppData::Instance().completeGuids = {GuideId::None, GuideId::PlayGame};
  AppData::Instance().curLevel = LevelShape::kFairLevels + 1;  // the random layout, which can fail to fit
  engine::GameObject* huge = engine::Prefab::Instantiate(BuildHugeTarget);
  PoolManager::Instance()->poolDic[PoolManager::TargetPool]->SetTemplate(huge);
  engine::GameObject* container = engine::GameObject::Create("Batch");
  auto* batch = container->AddComponent<BatchItem>();
  // The batch lists the same object that was just made the pool's template, so every target it
  // tries to place is the huge one.
  batch->targets = {huge};
  batch->Init();
  int frames = 0;
  while (batch->placing() && frames < 2000) {
    Frames(1);
    ++frames;
  }
  EXPECT_LT(frames, 2000);
  EXPECT_EQ(container->childCount(), 1);
  // The message is matched in two pieces, which leaves the number of targets wanted, standing
  // between them, out of the check.
  EXPECT_TRUE(LoggedContaining("only 1 of "));
  EXPECT_TRUE(LoggedContaining("targets fit on Batch"));
}

TEST_F(TargetManagerTest, BatchCountReadsTheCurrentBatchAndNeverPastTheSixth) {
  TargetManager* arena = ShowLevel(1);
  ASSERT_TRUE(arena);
  Frames(30);
  int first = arena->batchItems[0]->gameObject()->childCount();
  EXPECT_EQ(first, 2) << "level 1's easy batch";
  EXPECT_EQ(arena->GetBatchCount(), first);
  EXPECT_EQ(DynamicData::Instance().targetCount, first);
  arena->curBatch = -1;
  EXPECT_EQ(arena->GetBatchCount(), 0);
  // An index past the end is pulled back to 5 and written back to curBatch, while -1 above simply
  // counts as 0 targets. Level 1 plays only 3 batches, yet index 5 can be read because batchItems
  // holds an entry for the sixth.
  arena->curBatch = 9;
  EXPECT_EQ(arena->GetBatchCount(), arena->batchItems[5]->gameObject()->childCount());
  EXPECT_EQ(arena->curBatch, 5);
}

TEST_F(TargetManagerTest, NextBatchPastTheSixthStaysPut) {
  TargetManager* arena = ShowLevel(20);
  ASSERT_TRUE(arena);
  // Index 5 is the sixth and last batch, so NextBatch has nowhere to go: it logs the overrun and
  // must not start the camera's turn.
  arena->curBatch = 5;
  arena->NextBatch();
  EXPECT_TRUE(LoggedContaining("关卡越界"));
  EXPECT_FALSE(MainCameraManager::Instance()->isRotaing);
}

TEST_F(TargetManagerTest, AnEmptyStandHoldsNoKnife) {
  TargetManager* arena = ShowLevel(1);
  ASSERT_TRUE(arena);
  KnifeManager* stand = arena->GetKnifeManager();
  ASSERT_TRUE(stand);
  EXPECT_EQ(stand->GetKnife(), nullptr);
  EXPECT_EQ(arena->GetKnife(), nullptr) << "no stand is enabled";
  Frames(30);
  arena->ChangeKnife();
  EXPECT_NE(arena->GetKnife(), nullptr);
  // No frame runs between this call and the check, so the stand has to stop reporting the knife at
  // once and not when the object is finally gone.
  stand->ClearKnife();
  EXPECT_EQ(stand->GetKnife(), nullptr) << "a knife on its way out no longer counts";
}

}  // namespace
