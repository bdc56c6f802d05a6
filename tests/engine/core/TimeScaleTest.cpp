#include "engine/core/TimeScale.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using TimeScaleTest = EngineFixture;

// Each step asks or gives back under a holder; the scale in force follows.
TEST_F(TimeScaleTest, TheSmallestRequestHoldsAndReleasingRestoresTheOthers) {
  struct Step {
    const char* holder;
    float scale;  // < 0: release
    float expected;
  };
  const Step steps[] = {
      {"slow motion", 0.3f, 0.3f}, {"preview", 0.0f, 0.0f},
      {"slow motion", 0.5f, 0.0f},  // a second request replaces the first; the freeze still wins
      {"preview", -1, 0.5f},        // not a blind 1: the slow motion is still asked for
      {"preview", -1, 0.5f},        // giving back twice changes nothing
      {"slow motion", -1, 1.0f},
  };
  for (const Step& step : steps) {
    if (step.scale < 0)
      TimeScale::Release(step.holder);
    else
      TimeScale::Request(step.holder, step.scale);
    EXPECT_EQ(Time::timeScale, step.expected) << step.holder << " " << step.scale;
  }
  EXPECT_TRUE(TimeScale::holders().empty());
}

TEST_F(TimeScaleTest, ABadScaleIsLoggedAndStopsTime) {
  TimeScale::Request("broken", -2.0f);
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_TRUE(LoggedContaining("broken asks for"));
}

TEST_F(TimeScaleTest, ResetDropsEveryHolder) {
  TimeScale::Request("pause", 0.0f);
  Engine::Reset();
  EXPECT_FALSE(TimeScale::IsHeld("pause"));
  EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
