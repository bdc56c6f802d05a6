/*
 * Checks a clock that is set by hand and moved by frames, and that stays within its own range. The
 * clock is global, so a test that sets it must hand it back to the system afterwards.
 */
#include "engine/core/DeviceClock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class DeviceClockTest : public ::testing::Test {
 protected:
  void TearDown() override { DeviceClock::UseSystem(); }
  const DateTime start_ = DateTime::FromCivil(2026, 12, 24, 9);
};

TEST_F(DeviceClockTest, FramesMoveTheClockExactlyAsFarAsTheirSum) {
  DeviceClock::Set(start_);
  // 36,000 frames of a sixtieth make 600 s. A frame is about 16.67 ms, so rounding each to 17 ms
  // would end at 612,000; the fraction has to be carried along.
  for (int frame = 0; frame < 600 * 60; ++frame) DeviceClock::Advance(1.0f / 60.0f);
  EXPECT_EQ(DeviceClock::Now().milliseconds() - start_.milliseconds(), 600000);
}

TEST_F(DeviceClockTest, TheClockStaysBetween1970And9999) {
  // Year 1 is a valid DateTime but too early for the clock, so Set moves it up.
  DeviceClock::Set(DateTime::FromCivil(1, 1, 1));
  EXPECT_EQ(DeviceClock::Now(), DeviceClock::Earliest());
  for (double seconds : {9223371000000000.0, 1e308}) {
    DeviceClock::Set(start_);
    DeviceClock::Advance(seconds);
    EXPECT_EQ(DeviceClock::Now(), DeviceClock::Latest()) << seconds;
  }
  DeviceClock::Set(start_);
  DeviceClock::Advance(-1e308);
  EXPECT_EQ(DeviceClock::Now(), DeviceClock::Earliest());
  // The calendar's own end is already out of range, so Latest lies before it.
  EXPECT_FALSE(DeviceClock::IsInRange(DateTime::MaxValue()));
  EXPECT_TRUE(DeviceClock::IsInRange(start_));
}

}  // namespace
}  // namespace engine
