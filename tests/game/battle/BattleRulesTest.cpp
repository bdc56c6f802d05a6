// The battle's plain rules: the level's shape, the swing, the skill fan and what a hit is worth.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "game/battle/HitScore.h"
#include "game/battle/KnifeSwing.h"
#include "game/battle/LevelShape.h"
#include "game/battle/SkillFan.h"

namespace {

// The rows sit on both sides of the levels where a value steps. The tilt limit is level - 3 from
// level 4 on and 0 before it, so level 14 gives 11.
TEST(LevelShapeTest, BatchCountScaleAndTiltByLevel) {
  struct Case {
    int level, batches;
    float scale;
    int tiltLimit;
  };
  const Case cases[] = {{1, 3, 1.2f, 0},   {3, 3, 1.2f, 0},   {4, 3, 1.2f, 1},   {5, 4, 1.2f, 2},   {9, 4, 1.2f, 6},
                        {10, 5, 1.1f, 7},  {14, 5, 1.1f, 11}, {15, 6, 1.1f, 12}, {20, 6, 1.0f, 17}, {30, 6, 0.9f, 27},
                        {49, 6, 0.8f, 46}, {50, 6, 0.7f, 47}, {60, 6, 0.7f, 57}};
  for (const Case& c : cases) {
    EXPECT_EQ(LevelShape::SumBatch(c.level), c.batches) << c.level;
    EXPECT_FLOAT_EQ(LevelShape::Scale(c.level), c.scale) << c.level;
    EXPECT_EQ(LevelShape::TiltLimit(c.level), c.tiltLimit) << c.level;
  }
}

// The upper limit grows by one every five levels: at level 40 it is 3 + 40 / 5 = 11 for easy and 4
// + 8 = 12 otherwise. The cap ignores the level and can lie below that limit.
TEST(LevelShapeTest, TargetCountRangesAndCaps) {
  struct Case {
    int level;
    bool easy;
    int min, max, cap;
  };
  const Case cases[] = {{1, true, 2, 3, 5},   {1, false, 3, 4, 7},  {10, true, 2, 5, 5},
                        {10, false, 3, 6, 7}, {40, true, 2, 11, 5}, {40, false, 5, 12, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(LevelShape::TargetCountMin(c.level, c.easy), c.min) << c.level;
    EXPECT_EQ(LevelShape::TargetCountMax(c.level, c.easy), c.max) << c.level;
    EXPECT_EQ(LevelShape::TargetCountCap(c.easy), c.cap) << c.level;
  }
  // The fixed seed makes the 200 draws repeatable. The upper limit itself is not drawn: level 1
  // easy has the range 2 to 3 and gives 2 each time. At level 60 the cap of 7 holds the count
  // down.
  engine::Random::Seed(3);
  for (int draw = 0; draw < 200; ++draw) {
    EXPECT_EQ(LevelShape::TargetCount(1, true), 2);
    EXPECT_EQ(LevelShape::TargetCount(1, false), 3);
    int high = LevelShape::TargetCount(60, false);
    EXPECT_GE(high, 6);
    EXPECT_LE(high, 7);
  }
}

TEST(LevelShapeTest, ArcsLayoutsAndTheMovedBossStage) {
  LevelShape::Arc both = LevelShape::TwoSided(1, 90.0f);
  EXPECT_FLOAT_EQ(both.disY, 1.8f);
  EXPECT_FLOAT_EQ(both.disOffsetY, 0.3f);
  EXPECT_FLOAT_EQ(both.rotateOffset, 70.0f);
  EXPECT_FLOAT_EQ(LevelShape::TwoSided(40, 90.0f).disY, 2.8f);
  EXPECT_FLOAT_EQ(LevelShape::OneSided(5, 1).rotate, 55.0f);
  EXPECT_FLOAT_EQ(LevelShape::OneSided(5, 0).rotate, 125.0f);
  // The middle of the arc, straight above the container's origin; the unit turned so +x points back down.
  glm::vec3 top = LevelShape::ArcPoint(both, 0.5f, 0.5f, 0.5f);
  EXPECT_NEAR(top.x, 0.0f, 1e-5f);
  EXPECT_NEAR(top.y, 1.8f, 1e-5f);
  EXPECT_NEAR(LevelShape::FacingAngle(top), -90.0f, 1e-3f);
  // The angle is that of the way from the point back to the origin: from (-1, 0) this is +x, so 0,
  // and from (0, -2) it is straight up, so 90.
  EXPECT_NEAR(LevelShape::FacingAngle({-1.0f, 0.0f, 0.0f}), 0.0f, 1e-3f);
  EXPECT_NEAR(LevelShape::FacingAngle({0.0f, -2.0f, 0.0f}), 90.0f, 1e-3f);

  // The roll matters from level 11 on; level 10 stays with Both even on a roll of 99.
  EXPECT_EQ(LevelShape::LayoutOf(10, 99), LevelShape::Layout::Both);
  EXPECT_EQ(LevelShape::LayoutOf(11, 86), LevelShape::Layout::Right);
  EXPECT_EQ(LevelShape::LayoutOf(11, 85), LevelShape::Layout::Left);
  EXPECT_EQ(LevelShape::LayoutOf(11, 61), LevelShape::Layout::Left);
  EXPECT_EQ(LevelShape::LayoutOf(11, 60), LevelShape::Layout::Both);

  EXPECT_EQ(*LevelShape::BossStage(3, 1), glm::vec3(8.8f, -0.64f, 4.24f));
  EXPECT_EQ(*LevelShape::BossStage(6, 3), glm::vec3(-8.96f, -0.64f, -3.96f));
  EXPECT_FALSE(LevelShape::BossStage(4, 2));
  EXPECT_FALSE(LevelShape::BossStage(2, 1));
  EXPECT_EQ(LevelShape::RanBatch(2), 1);
  EXPECT_EQ(LevelShape::RanBatch(3), 1);
}

// Runs the swing as the physics step does, 5 degrees a step, and records where it turned round.
std::vector<float> Reversals(float start, int dir, bool bossRange, int steps) {
  std::vector<float> turns;
  float z = start;
  for (int i = 0; i < steps; ++i) {
    // The rule gets the angle within one full turn while z may run below 0. It decides before the
    // step is taken, so a recorded value is where the knife stood as it turned.
    int next = KnifeSwing::NextDir(KnifeSwing::Normalize(z), dir, bossRange);
    if (next != dir) turns.push_back(KnifeSwing::Normalize(z));
    dir = next;
    z += 5.0f * float(dir);
  }
  return turns;
}

// The early levels' layout, seen from the knife's pivot: each target's round covers its own slice of the
// swing (half-width asin(radius / distance)), the slices never meet, and with up to three targets each is
// wider than the ten frames' sweep of about 42 degrees.
TEST(LevelShapeTest, FairSlicesAreWideAndApart) {
  struct Case {
    int count;
    float minDegrees;
  };
  for (const Case c : {Case{2, 50.0f}, Case{3, 48.0f}, Case{4, 38.0f}}) {
    for (float u : {0.0f, 0.5f, 1.0f}) {
      float previousEnd = 0.0f;
      for (int slot = 0; slot < c.count; ++slot) {
        const LevelShape::FairPlace place = LevelShape::FairPoint(c.count, slot, u, u);
        const float distance = glm::length(place.position);
        const float centre = glm::degrees(std::atan2(place.position.y, place.position.x));
        const float half = glm::degrees(std::asin(place.radius / distance));
        EXPECT_GE(2.0f * half, c.minDegrees) << c.count << " targets, slot " << slot;
        EXPECT_GT(centre - half, previousEnd) << c.count << " targets, slot " << slot << " meets the one before";
        EXPECT_LT(centre + half, 180.0f);
        previousEnd = centre + half;
      }
    }
  }
  EXPECT_TRUE(LevelShape::IsFair(LevelShape::kFairLevels));
  EXPECT_FALSE(LevelShape::IsFair(LevelShape::kFairLevels + 1));
}

TEST(KnifeSwingTest, ReversesOneStepPastEachEndOfBothRanges) {
  // From 175 going up: turns at 180, then at 0, then at 180 again.
  EXPECT_EQ(Reversals(175.0f, 1, false, 80), (std::vector<float>{180.0f, 0.0f, 180.0f}));
  // The boss range of themes 1 and 3: from 120 down to 330 (-30), back up past 90.
  EXPECT_EQ(Reversals(120.0f, 1, true, 60), (std::vector<float>{120.0f, 330.0f, 90.0f}));
  // The boss range needs the first two arguments to be equal, meaning the current batch is the
  // boss's, and a theme that has it.
  EXPECT_TRUE(KnifeSwing::BossRange(2, 2, 1));
  EXPECT_TRUE(KnifeSwing::BossRange(3, 3, 3));
  EXPECT_FALSE(KnifeSwing::BossRange(2, 2, 2));
  EXPECT_FALSE(KnifeSwing::BossRange(1, 2, 1));
  EXPECT_FLOAT_EQ(KnifeSwing::Normalize(-30.0f), 330.0f);
}

TEST(SkillFanTest, AnglesAndCount) {
  // Odd places go to the negative side and even ones to the positive, 12 degrees further per pair.
  // Place 29, the last of a full fan of 30, gives -(29 + 1) / 2 * 12 = -180.
  const float expected[] = {0.0f, -12.0f, 12.0f, -24.0f, 24.0f, -36.0f, 36.0f};
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(SkillFan::Angle(i), expected[i]) << i;
  EXPECT_FLOAT_EQ(SkillFan::Angle(29), -180.0f);
  EXPECT_EQ(SkillFan::Count(false, 1), 1);
  EXPECT_EQ(SkillFan::Count(false, 17), 17);
  EXPECT_EQ(SkillFan::Count(true, 3), 30);
}

TEST(HitScoreTest, IncrementByStreakAndHit2Pitch) {
  // The factor is half the streak and stops growing at the fifth hit: 10 * 2.5 = 25. The pitch
  // climbs by 0.1 a hit and stops later, at the seventh.
  const double tens[] = {5, 10, 15, 20, 25, 25, 25};
  for (int streak = 1; streak <= 7; ++streak) EXPECT_EQ(HitScore::Increment(streak, 10.0), tens[streak - 1]);
  const float pitches[] = {0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.5f};
  for (int streak = 1; streak <= 8; ++streak) EXPECT_NEAR(HitScore::Hit2Pitch(streak), pitches[streak - 1], 1e-5f);
  // Knives of the highest levels earn far past 2^31 a hit; the increment keeps its single-precision rounding.
  double big = 3.0e12;
  // The product is 7.5e12, where neighbouring floats lie 524288 apart, so multiplying in double
  // would give another number and fail here. It is also above 2^32, so no 32-bit integer could
  // carry it.
  EXPECT_EQ(HitScore::Increment(5, big), std::floor(double(2.5f * float(big))));
  EXPECT_GT(HitScore::Increment(5, big), 4294967296.0);
}

// The battle's score is the win's pay-out: it holds at int64's largest value, and a hit at the largest
// income (2.5 x 9.2e18 a hit) neither wraps it nor is undefined.
TEST(HitScoreTest, TheScoreHoldsAtItsLargestValue) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  struct Case {
    int64_t score;
    double amount;
    int64_t after;
  };
  const Case cases[] = {
      {10, 5, 15},         {10, -5, 10},   {10, std::nan(""), 10}, {0, HitScore::Increment(5, double(kMax)), kMax},
      {kMax - 1, 2, kMax}, {kMax, 1, kMax}};
  for (const Case& c : cases) {
    int64_t score = c.score;
    HitScore::AddTo(score, c.amount);
    EXPECT_EQ(score, c.after) << c.score << " + " << c.amount;
  }
}

}  // namespace
