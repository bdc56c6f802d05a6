#include "game/battle/Knife.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/KnifeManager.h"
#include "game/battle/KnifeObj.h"
#include "support/BattleFixture.h"

namespace {

class KnifeTest : public BattleFixture {
 protected:
  // Level 1's first stage with its targets placed, the battle running, a knife on the stand at `angle`.
  Knife* KnifeAt(float angle) {
    TargetManager* arena = ShowLevel(1);
    EXPECT_TRUE(arena);
    Frames(30);
    DynamicData& run = DynamicData::Instance();
    run.isBegain = true;
    run.curKnifeCount = 5;
    run.curKnifeAngle = angle;
    arena->ChangeKnife();
    Frames(1);
    return arena->GetKnife();
  }
  // Frames until the knife is gone from the stand (a plain throw never takes a second).
  void UntilGone(int knifeId, int frames = 120) {
    for (int frame = 0; frame < frames; ++frame) {
      Knife* now = TargetManager::Instance()->GetKnife();
      if (!now || now->id != knifeId) return;
      Frames(1);
    }
    ADD_FAILURE() << "knife " << knifeId << " never left";
  }
};

// Each physics step turns an aiming knife by 250 x step time degrees.
TEST_F(KnifeTest, AnAimingKnifeTurnsFiveDegreesAStep) {
  Knife* knife = KnifeAt(90.0f);
  ASSERT_TRUE(knife);
  float before = knife->angle();
  knife->FixedUpdate();
  EXPECT_NEAR(std::abs(knife->angle() - before), 250.0f * engine::Time::fixedDeltaTime, 1e-3f);
}

// A knife thrown straight down, away from every target, ends on the floor or out of sight: what that costs
// depends on what it did before.
TEST_F(KnifeTest, AThrowIsAMissOnlyWhenItHitNothingAndFiredNoSkill) {
  struct Case {
    const char* what;
    bool hitBefore;
    bool skill;
    int misses;
  };
  const Case cases[] = {
      {"a plain miss", false, false, 1}, {"after a smash", true, false, 0}, {"the skill throw", false, true, 0}};
  for (const Case& c : cases) {
    Knife* knife = KnifeAt(270.0f);
    ASSERT_TRUE(knife) << c.what;
    DynamicData& run = DynamicData::Instance();
    run.miss = 0;
    run.hitFire = 2;
    knife->hitFire = c.hitBefore;
    knife->isKnifeSkill = c.skill;
    int id = knife->id;
    knife->LaunchKnife();
    UntilGone(id);
    EXPECT_EQ(run.miss, c.misses) << c.what;
    EXPECT_EQ(run.curKnifeCount, 5 - c.misses) << c.what;
    EXPECT_EQ(run.hitFire, c.misses ? 0 : 2) << c.what << ": a miss breaks the streak";
    planeManager->ClearPlane();
    Frames(1);
  }
}

// The coin level's sweep throws by itself: a knife of it that lands without a hit costs nothing.
TEST_F(KnifeTest, ACoinLevelThrowThatHitsNothingIsNoMiss) {
  Knife* knife = KnifeAt(270.0f);
  ASSERT_TRUE(knife);
  DynamicData& run = DynamicData::Instance();
  run.hitFire = 2;
  int id = knife->id;
  knife->KnifeLaunch();
  UntilGone(id);
  Frames(60);
  EXPECT_EQ(run.miss, 0);
  EXPECT_EQ(run.curKnifeCount, 5);
  EXPECT_EQ(run.hitFire, 2);
}

// The press comes in the input step, before the new knife's first update: it is thrown all the same.
TEST_F(KnifeTest, APressInTheFirstFrameOfANewKnifeThrowsIt) {
  ASSERT_TRUE(KnifeAt(90.0f));
  TargetManager::Instance()->ChangeKnife();
  Knife* fresh = TargetManager::Instance()->GetKnife();
  ASSERT_TRUE(fresh);
  EventManager::Instance()->TriggerEvent(EventKey::EventLaunchKnife);
  EXPECT_TRUE(fresh->isLaunching);
  glm::vec3 from = fresh->transform()->position();
  Frames(5);
  EXPECT_GT(glm::distance(fresh->transform()->position(), from), 0.5f) << "it flies";
}

// Whatever pushes the waiting knife's body, the knife stays on its stand and only swings there.
TEST_F(KnifeTest, TheWaitingKnifeHoldsItsPlaceOnTheStand) {
  Knife* knife = KnifeAt(90.0f);
  ASSERT_TRUE(knife && knife->rigid);
  const glm::vec3 stand = knife->transform()->parent()->position();
  knife->rigid->SetVelocity({0.3f, 0.2f, 0.0f});
  knife->rigid->SetAngularVelocity({0.5f, 0.5f, 0.0f});
  Frames(600);
  ASSERT_EQ(TargetManager::Instance()->GetKnife(), knife);
  EXPECT_FALSE(knife->isLaunching);
  EXPECT_LT(glm::distance(knife->transform()->position(), stand), 1e-3f);
  const glm::vec3 tilt = knife->transform()->localEulerAngles();
  EXPECT_NEAR(std::remainder(tilt.x, 360.0f), 0.0f, 0.01f) << "it swings about the stand's axis only";
  EXPECT_NEAR(std::remainder(tilt.y, 360.0f), 0.0f, 0.01f);
}

// A flight knocked to a stop in mid-air (by the barrels it smashed) inside the view still ends, and a new
// knife comes: without a hit before, it was a miss.
TEST_F(KnifeTest, AKnifeStoppedInTheAirEndsWithinTheFlightBound) {
  for (bool hitBefore : {false, true}) {
    Knife* knife = KnifeAt(270.0f);
    ASSERT_TRUE(knife);
    DynamicData& run = DynamicData::Instance();
    run.miss = 0;
    knife->hitFire = hitBefore;
    const int id = knife->id;
    knife->LaunchKnife();
    ASSERT_TRUE(knife->rigid);
    knife->rigid->SetVelocity(glm::vec3(0.0f));
    ASSERT_TRUE(Knife::IsInView(knife->transform()->position()));
    UntilGone(id, int((Knife::kMaxFlightSeconds + 0.5f) * 60.0f));
    ASSERT_TRUE(TargetManager::Instance()->GetKnife()) << "a new knife is on the stand";
    EXPECT_EQ(run.miss, hitBefore ? 0 : 1);
    planeManager->ClearPlane();
    Frames(1);
  }
}

TEST_F(KnifeTest, EveryNewKnifeHasALargerIdAndTheLastKnifeOpensTheReviveOffer) {
  Knife* first = KnifeAt(90.0f);
  ASSERT_TRUE(first);
  int firstId = first->id;
  TargetManager::Instance()->ChangeKnife();
  Frames(1);
  EXPECT_GT(TargetManager::Instance()->GetKnife()->id, firstId);
  DynamicData::Instance().curKnifeCount = 0;
  TargetManager::Instance()->ClearKnife();
  TargetManager::Instance()->ShowKnife();
  EXPECT_FALSE(DynamicData::Instance().isBegain) << "out of knives ends the throwing";
  EXPECT_EQ(TargetManager::Instance()->GetKnife(), nullptr);
}

}  // namespace
