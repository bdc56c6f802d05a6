/*
 * Measures how long the saver waits before it calls for a save, by feeding it frames after a
 * single change to the data. Losses, progress and requests must shorten the wait from the long
 * play limit to the short one. The saver is a shared instance, so each test resets it before and
 * after use.
 */
#include "game/core/AutoSave.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/core/AppData.h"

namespace {

// Frames of 1/60 s after the change until the save is due.
double SecondsUntilDue(const std::function<void(AppData&)>& change) {
  AutoSave& saver = AutoSave::Instance();
  saver.Reset();
  AppData data;
  // Shows the saver the unchanged data first, so that the change that follows can be noticed.
  saver.Due(data, 0.0);
  change(data);
  constexpr double kFrame = 1.0 / 60.0;
  double played = 0.0;
  while (!saver.Due(data, kFrame) && played < 100.0) played += kFrame;
  // The frame that came due isn't counted, an error of 1/60 s that the 0.05 tolerance covers.
  return played;
}

TEST(AutoSaveTest, WhatThePlayerWouldHateToLoseIsSavedWithinSecondsAndPlayAtLeastEveryThirty) {
  struct Case {
    const char* what;
    std::function<void(AppData&)> change;
    double seconds;
  };
  const Case cases[] = {
      {"nothing", [](AppData&) {}, AutoSave::kMaxPlaySeconds},
      {"coins the grid paid", [](AppData& d) { d.coinCount += 500; }, AutoSave::kMaxPlaySeconds},
      {"asked for", [](AppData&) { AutoSave::Request(); }, AutoSave::kCoalesceSeconds},
      {"coins spent", [](AppData& d) { d.coinCount -= 100; }, AutoSave::kCoalesceSeconds},
      {"a knife on the grid", [](AppData& d) { d.scabbardIds[1] = 1; }, AutoSave::kCoalesceSeconds},
      {"diamonds", [](AppData& d) { d.diamonds += 2; }, AutoSave::kCoalesceSeconds},
      {"a level", [](AppData& d) { d.curLevel += 1; }, AutoSave::kCoalesceSeconds},
      {"a tutorial step", [](AppData& d) { d.completeGuids.push_back(GuideId::PlayGame); }, AutoSave::kCoalesceSeconds},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SecondsUntilDue(c.change), c.seconds, 0.05) << c.what;
  }
  AutoSave::Instance().Reset();
}

TEST(AutoSaveTest, ASaveStartsTheCountAgain) {
  AutoSave& saver = AutoSave::Instance();
  saver.Reset();
  AppData data;
  EXPECT_FALSE(saver.Due(data, AutoSave::kMaxPlaySeconds - 1.0));
  saver.Saved();
  // Without Saved() the two waits would add up to more than the limit.
  EXPECT_FALSE(saver.Due(data, AutoSave::kMaxPlaySeconds - 1.0));
  EXPECT_TRUE(saver.Due(data, 1.0));
  saver.Reset();
}

}  // namespace
