/*
 * Checks easing curves at fixed progress values: both ends for the listed eases, worked values in
 * between for some, and the rise beyond 1 for two that overshoot.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::Easing;

namespace {

// Written out by hand, so an ease added to the enum is tested only once it is listed here too.
constexpr Ease kAll[] = {
    Ease::Linear,       Ease::InSine,   Ease::OutSine,   Ease::InOutSine,   Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic,  Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InExpo,   Ease::OutExpo,   Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,
    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,   Ease::InOutBack,   Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

TEST(EasingTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (Ease ease : kAll) {
    EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-3f) << int(ease);
    EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-3f) << int(ease);
  }
}

TEST(EasingTest, MidValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // OutQuad is 1 - (1 - t)^2, so 0.5 gives 0.75; InOutQuad at 0.25 is 2 * 0.0625 = 0.125.
  // OutBounce first touches 1 at t = 1 / 2.75, and InBack dips below zero before it rises.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InSine, 0.5f, 0.29289f},   {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
      {Ease::InBack, 0.5f, -0.0877f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-3f) << int(c.ease);
}

TEST(EasingTest, BackAndElasticOvershoot) {
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.05f);
  EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.15f), 1.0f);
}

}  // namespace
