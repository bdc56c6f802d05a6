/*
 * Checks that headless frames advance the clock by a fixed step, whether a hook ends the run or a
 * frame count does.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/FrameLoop.h"
#include "support/EngineFixture.h"

using namespace engine;

using FrameLoopTest = EngineFixture;

TEST_F(FrameLoopTest, HeadlessFramesAreFixedSixtiethsUntilTheHookStops) {
  int frames = 0;
  // The hook returns false on call 30, and that frame still counts: 30 sixtieths make 0.5 seconds.
  FrameLoop::RunHeadless(false, [&] { return ++frames < 30; });
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(Time::frameCount, 30);
  EXPECT_NEAR(Time::time, 0.5, 1e-4);
  FrameLoop::RunFrames(12);
  EXPECT_EQ(Time::frameCount, 42);
  EXPECT_FLOAT_EQ(Time::deltaTime, FrameLoop::kHeadlessFrameSeconds);
}
