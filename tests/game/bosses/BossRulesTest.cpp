// The small rules the bosses move and show by: the hit point bar, the stage move, the disco teleport, the
// swamp boss's leaps and the witch's glide.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "game/bosses/BossHp.h"
#include "game/bosses/BossStageMove.h"
#include "game/bosses/DiscoTeleport.h"
#include "game/bosses/KhazraLeap.h"
#include "game/bosses/WitchGlide.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(BossRulesTest, BarSlidesOneStepPerPointLost) {
  const std::pair<double, float> cases[] = {{3, 0.0f}, {2, 0.08f}, {1, 0.16f}, {0, 0.16f}, {-1, 0.16f}};
  for (auto [hp, x] : cases) EXPECT_FLOAT_EQ(BossHp::BarX(hp), x) << hp;
}

TEST(BossRulesTest, StageMovesBackToTheRingPlaceOfItsBatchCount) {
  struct Case {
    int sumBatch;
    float x, z;
  };
  const Case cases[] = {{3, 8.435f, 4.87f}, {4, 0.0f, 9.74f}, {5, -8.435f, 4.87f}, {6, -8.435f, -4.87f}};
  for (const Case& c : cases) {
    auto place = BossStageMove::RingPlace(c.sumBatch);
    ASSERT_TRUE(place) << c.sumBatch;
    EXPECT_FLOAT_EQ(place->x, c.x) << c.sumBatch;
    EXPECT_FLOAT_EQ(place->y, -0.64f) << c.sumBatch;
    EXPECT_FLOAT_EQ(place->z, c.z) << c.sumBatch;
  }
  EXPECT_FALSE(BossStageMove::RingPlace(2));
  EXPECT_FALSE(BossStageMove::RingPlace(7));
  for (int theme = 1; theme <= 6; ++theme) EXPECT_EQ(BossStageMove::Moves(theme), theme == 1 || theme == 3) << theme;
}

// Seconds of 60-frame steps until each of the first n events.
template <class Rule>
std::vector<float> EventTimes(Rule& rule, int n) {
  std::vector<float> times;
  for (int frame = 1; int(times.size()) < n && frame < 60 * 60; ++frame)
    if (rule.Tick(kFrame)) times.push_back(float(frame) * kFrame);
  return times;
}

TEST(BossRulesTest, DiscoTeleportsAfterThreeSecondsThenEveryThreeAndAHalf) {
  DiscoTeleport teleport;
  const std::vector<float> times = EventTimes(teleport, 4);
  ASSERT_EQ(times.size(), 4u);
  // Each period starts in the frame after the last one ended, so each adds up to a frame.
  const float expected[] = {3.0f, 6.5f, 10.0f, 13.5f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(times[i], expected[i], (i + 1) * kFrame + 1e-4f) << i;
}

TEST(BossRulesTest, DiscoNeverLandsWithinOneAndAHalfOfItsPlace) {
  engine::Random::Seed(11);
  const DiscoTeleport::Arc arc;
  glm::vec3 place{1.0f, 1.5f, 0.0f};  // the template's place: the right end of the arc
  for (int i = 0; i < 500; ++i) {
    const glm::vec3 next = DiscoTeleport::NextPlace(arc, place);
    EXPECT_GT(glm::distance(next, place), DiscoTeleport::kMinJump) << i;
    EXPECT_GE(next.y, DiscoTeleport::kLift - 1.2f) << i;  // on the arc, lifted
    EXPECT_LE(std::abs(next.x), 1.2f) << i;
    place = next;
  }
  EXPECT_FLOAT_EQ(DiscoTeleport::HeadYaw(0.3f), 15.0f);
  EXPECT_FLOAT_EQ(DiscoTeleport::HeadYaw(-0.3f), -15.0f);
}

TEST(BossRulesTest, KhazraLeapsEveryFourSecondsOnAlternatingSides) {
  KhazraLeap leap;
  std::vector<float> sides;
  std::vector<float> times;
  for (int frame = 1; frame <= 60 * 13; ++frame)
    if (leap.Tick(kFrame)) {
      times.push_back(float(frame) * kFrame);
      sides.push_back(leap.HeldPlace().x);
    }
  ASSERT_EQ(times.size(), 4u);
  const float expected[] = {kFrame, 4.0f, 8.0f, 12.0f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(times[i], expected[i], (i + 1) * kFrame + 1e-4f) << i;
  EXPECT_EQ(sides, (std::vector<float>{-0.8f, 0.8f, -0.8f, 0.8f}));
  EXPECT_FLOAT_EQ(leap.HeldPlace().y, -2.0f);
  EXPECT_TRUE(KhazraLeap::Sunk(-2.21f));
  EXPECT_FALSE(KhazraLeap::Sunk(-2.0f));
}

TEST(BossRulesTest, WitchTurnsAtBothEndsOfHerGlide) {
  WitchGlide glide;
  float x = WitchGlide::kStartX;
  std::vector<float> turns;
  for (int frame = 1; frame <= 60 * 20; ++frame) {
    const float before = glide.speed;
    x = glide.Step(x, kFrame);
    if (glide.speed != before) turns.push_back(float(frame) * kFrame);
  }
  // From -2 right to 3 (5 s), back to -3 (6 s), right to 3 again (6 s).
  ASSERT_GE(turns.size(), 3u);
  EXPECT_NEAR(turns[0], 5.0f, 2 * kFrame);
  EXPECT_NEAR(turns[1], 11.0f, 4 * kFrame);
  EXPECT_NEAR(turns[2], 17.0f, 6 * kFrame);
  EXPECT_GE(x, -3.1f);
  EXPECT_LE(x, 3.1f);
}

}  // namespace
