/*
 * Checks that window settings survive a trip through a JSON file and that bad content gives way to
 * defaults. A test writes one file in the temporary directory, either through Save or as raw text,
 * reads it back through Load and compares the fields. The fixture owns the path that Save, Load
 * and the clean-up share.
 */
#include "engine/platform/WindowSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class WindowSettingsTest : public EngineFixture {
 protected:
  void TearDown() override {
    // A missing file is no error for remove, so this also works for a test that wrote nothing.
    std::filesystem::remove(path);
    EngineFixture::TearDown();
  }
  std::string path = (std::filesystem::temp_directory_path() / "kw_window.json").string();
};

TEST_F(WindowSettingsTest, KeepsSizePlaceFullscreenAndSamples) {
  WindowSettings kept;
  kept.width = 720;
  kept.height = 1280;
  kept.x = 40;
  kept.y = -20;  // a display left of or above the first one
  kept.fullscreen = true;
  kept.samples = 4;
  ASSERT_TRUE(kept.Save(path));
  WindowSettings read = WindowSettings::Load(path);
  EXPECT_EQ(read.width, 720);
  EXPECT_EQ(read.height, 1280);
  EXPECT_EQ(read.x, 40);
  EXPECT_EQ(read.y, -20);
  EXPECT_TRUE(read.fullscreen);
  EXPECT_EQ(read.samples, 4);
}

// What no window can have falls back to the default, field by field; an unreadable file as a whole.
TEST_F(WindowSettingsTest, BadValuesGiveTheDefaults) {
  struct Case {
    const char* json;
    bool logged;
  };
  // The first two are unreadable as a whole, since an array is valid JSON but no settings object,
  // and log one line each. The objects after them lose bad fields silently. The last shows that a
  // place needs both coordinates: x alone is dropped.
  const Case cases[] = {
      {"not json", true},
      {"[1, 2]", true},
      {R"({"width": 10, "height": 20, "samples": 3})", false},
      {R"({"width": 99999, "height": "tall", "x": 1e9, "y": 0, "fullscreen": "yes", "samples": -4})", false},
      {R"({"x": 100})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(path) << c.json;
    logged.clear();
    WindowSettings read = WindowSettings::Load(path);
    EXPECT_EQ(read.width, WindowSettings::kDefaultWidth);
    EXPECT_EQ(read.height, WindowSettings::kDefaultHeight);
    EXPECT_FALSE(read.x.has_value());
    EXPECT_FALSE(read.fullscreen);
    EXPECT_EQ(read.samples, WindowSettings::kDefaultSamples);
    EXPECT_EQ(logged.size(), c.logged ? 1u : 0u);
  }
  // Nothing creates this path: a missing file gives the default too.
  EXPECT_EQ(WindowSettings::Load(path + ".missing").width, WindowSettings::kDefaultWidth);
}

}  // namespace
