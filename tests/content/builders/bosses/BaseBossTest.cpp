/*
 * Puts knives into a boss's hit volume and checks its hit points, the streak and what follows,
 * which is a fresh knife or the boss's end with a pending win. BossStage readies the arena with a
 * knife on the stand, ThrowInto moves that knife into the boss, and the next stepped frame
 * delivers the contact. Volley instead calls the trigger handlers itself with skill knives. The
 * last test steps whole seconds to watch two bosses move.
 */
#include "game/bosses/BaseBoss.h"

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/battle/KnifeObj.h"
#include "tests/content/builders/bosses/BossStageFixture.h"

namespace {

using BaseBossTest = BossStageFixture;

TEST_F(BaseBossTest, ThreeStickingKnivesKillTheBossAndEachOtherHitBringsANewKnife) {
  BaseBoss* boss = BossStage(1);
  ASSERT_TRUE(boss);
  for (int hit = 1; hit <= 3; ++hit) {
    Knife* knife = ThrowInto(boss);
    ASSERT_TRUE(knife) << hit;
    Frames(1);
    EXPECT_EQ(boss->hp(), 3 - hit);
    EXPECT_TRUE(knife->isHitBoss);
    EXPECT_EQ(knife->transform()->parent(), boss->knifePoint.get()) << "a knife on a short streak sticks";
    EXPECT_EQ(DynamicData::Instance().hitFire, hit);
    // The wait is needed by the next round too: ThrowInto returns null while the stand is empty.
    Frames(20);  // 0.3 s
    EXPECT_EQ(arena->GetKnife() != nullptr, hit < 3) << "a new knife after hit " << hit;
  }
  EXPECT_FALSE(DynamicData::Instance().isHitBossing);
  EXPECT_FALSE(boss->bossBody->activeSelf());
  EXPECT_TRUE(LevelWin::Instance().pending());
  EXPECT_TRUE(boss->isClearing());
}

TEST_F(BaseBossTest, AKnifeOnAStreakFliesThroughAndStillTakesOnePoint) {
  BaseBoss* boss = BossStage(1);
  ASSERT_TRUE(boss);
  // In the test above knives arriving on streaks of 0, 1 and 2 stuck in the boss. With 3 the knife
  // passes through.
  DynamicData::Instance().hitFire = 3;
  Knife* knife = ThrowInto(boss);
  ASSERT_TRUE(knife);
  Frames(1);
  EXPECT_EQ(boss->hp(), 2);
  EXPECT_NE(knife->transform()->parent(), boss->knifePoint.get());
  Frames(1);
  EXPECT_EQ(boss->hp(), 2) << "the same knife again takes nothing";
}

TEST_F(BaseBossTest, AFinishedKnifeOnlyLogs) {
  BaseBoss* boss = BossStage(1);
  ASSERT_TRUE(boss);
  Knife* knife = ThrowInto(boss);
  ASSERT_TRUE(knife && knife->knifeObj);
  // The knife is marked as finished before the frame that brings the contact, so the boss meets
  // one that is already spent.
  knife->knifeObj->isHit = true;
  Frames(1);
  EXPECT_EQ(boss->hp(), 3);
  EXPECT_TRUE(LoggedContaining(BaseBoss::kFinishedKnife));
}

TEST_F(BaseBossTest, AVolleyTakesOnePointFromEveryBossButTheWitch) {
  // Indexed by theme - 1. The last entry keeps the full 3 points, as a fan does not hurt the
  // witch.
  const int expected[] = {2, 2, 2, 2, 3};
  for (int theme = 1; theme <= PlaneManager::kThemes; ++theme) {
    BaseBoss* boss = BossStage(theme);
    ASSERT_TRUE(boss) << theme;
    // All 30 knives share the id 41, so the fan counts as one hit: 3 goes to 2. The next fan has a
    // new id and takes another point, down to 1.
    Volley(boss, 41, 30);
    EXPECT_EQ(boss->hp(), expected[theme - 1]) << "theme " << theme;
    Volley(boss, 42, 30);
    EXPECT_EQ(boss->hp(), expected[theme - 1] == 3 ? 3 : 1) << "a second fan, theme " << theme;
    manager->ClearPlane();
    Frames(1);
  }
}

TEST_F(BaseBossTest, SettingTheSameOrMoreHitPointsDoesNothing) {
  BaseBoss* boss = BossStage(1);
  ASSERT_TRUE(boss);
  boss->SetHp(3);
  boss->SetHp(5);
  Frames(30);
  // The knife put on the stand by BossStage is still there, and neither the streak nor the hearts
  // have changed.
  EXPECT_EQ(arena->GetKnife() != nullptr, true);
  EXPECT_EQ(DynamicData::Instance().hitFire, 0);
  for (const auto& heart : boss->hearts) EXPECT_TRUE(heart->activeSelf());
}

// The swamp boss leaps out of its water and splashes as it breaks the surface; the snow dome lands with dust.
TEST_F(BaseBossTest, TheSwampBossSplashesAndTheSnowDomeLands) {
  BaseBoss* frog = BossStage(3);
  ASSERT_TRUE(frog);
  DynamicData::Instance().isShowBoss = true;
  // Starts below any height expected here, so the first frame replaces it. The peak is kept
  // because the boss may be down again when the loop ends.
  float highest = -10.0f;
  for (int i = 0; i < 60 * 5; ++i) {
    Frames(1);
    highest = std::max(highest, frog->transform()->localPosition.y);
  }
  EXPECT_GT(highest, 2.0f) << "it leapt out of the water";
  int splashes = 0;
  // The splashes are siblings of the boss, not its children, so they are counted under its parent,
  // and only while active.
  for (const auto& child : frog->gameObject()->parent()->children())
    splashes += child->name == "zhaozeEffect" && child->activeSelf();
  EXPECT_GT(splashes, 0);
  manager->ClearPlane();
  Frames(1);

  BaseBoss* dome = BossStage(4);
  ASSERT_TRUE(dome);
  DynamicData::Instance().isShowBoss = true;
  Frames(3 * 60);
  auto* dust = dome->gameObject()->FindDeep("effect", true)->GetComponent<engine::ParticleSystem>();
  ASSERT_TRUE(dust);
  // Particles may outlive the emission, so dust still in the air counts even when the system has
  // stopped.
  EXPECT_TRUE(dust->isPlaying() || dust->particleCount() > 0) << "its landings raise dust";
}

}  // namespace
