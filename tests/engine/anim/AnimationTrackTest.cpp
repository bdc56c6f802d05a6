/*
 * Samples tracks at chosen times and compares only x, since the test keys carry one value in all
 * four components. Covers blending, holding outside the keys, easing and stepped flags.
 */
#include "engine/anim/AnimationTrack.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(AnimationTrackTest, BlendsBetweenKeysAndHoldsOutside) {
  AnimationTrack track("", AnimatedProperty::LocalPosition,
                       {{1.0f, glm::vec4(10)}, {0.0f, glm::vec4(0)}, {2.0f, glm::vec4(0)}});
  struct Case {
    float time;
    float x;
  };
  // At 0.25 the value is a quarter of the way from 0 to 10, so 2.5; at 1.5 it is halfway back
  // down, so 5.
  const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 2.5f}, {1.0f, 10.0f},
                        {1.5f, 5.0f},  {2.0f, 0.0f}, {9.0f, 0.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(track.Sample(c.time).x, c.x) << "at " << c.time << " (keys sorted by time)";
  EXPECT_FLOAT_EQ(track.length(), 2.0f);
}

TEST(AnimationTrackTest, EasedTracksAndSteppedActiveFlags) {
  AnimationTrack eased("", AnimatedProperty::LocalScale, {{0.0f, glm::vec4(0)}, {1.0f, glm::vec4(1)}}, Ease::InQuad);
  // InQuad squares the fraction: 0.5 * 0.5 = 0.25, where a linear blend would give 0.5.
  EXPECT_FLOAT_EQ(eased.Sample(0.5f).x, 0.25f);
  AnimationTrack active("", AnimatedProperty::Active, {{0.0f, glm::vec4(1)}, {1.0f, glm::vec4(0)}});
  EXPECT_FLOAT_EQ(active.Sample(0.99f).x, 1.0f) << "an active flag is not blended";
  EXPECT_FLOAT_EQ(active.Sample(1.0f).x, 0.0f);
}

}  // namespace
