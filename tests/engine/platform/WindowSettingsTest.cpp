/*
 * Writes window settings as JSON, loads them again and checks which values are kept and which give
 * way to defaults. The fixture supplies a path in a temporary folder, filled through Save or with
 * raw text before Load reads it. The last test needs no file: it asks IsPlaceOn whether a
 * remembered place still lies on one of the displays.
 */
#include "engine/platform/WindowSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

class WindowSettingsTest : public EngineFixture {
 protected:
  // Must stay declared before path, whose initialiser reads it.
  TempFolder folder;
  std::string path = folder.path() + "/window.json";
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
  // The first two rows are not a JSON object and log one message. The others are judged field by
  // field in silence; in the last, x without y is no place, so x is dropped too.
  const Case cases[] = {
      {"not json", true},
      {"[1, 2]", true},
      {R"({"width": 10, "height": 20, "samples": 3})", false},
      {R"({"width": 99999, "height": "tall", "x": 1e9, "y": 0, "fullscreen": "yes", "samples": -4})", false},
      {R"({"x": 100})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // Load opens it.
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
  EXPECT_EQ(WindowSettings::Load(path + ".missing").width, WindowSettings::kDefaultWidth);
}

}  // namespace

// A remembered place is used only while the window's top edge, with its title bar, is on a display.
TEST(WindowPlaceTest, APlaceOffEveryDisplayIsNotUsed) {
  // Areas are x, y, width and height: the second display spans x 1920 to 3000 and y -200 to 1700.
  // So x 3100 is past its right edge, and a top at -96 fails for x 242, where only the first
  // display lies.
  const std::vector<WindowSettings::Area> displays = {{0, 0, 1920, 1050}, {1920, -200, 1080, 1900}};
  struct Case {
    const char* what;
    std::optional<int> x, y;
    bool used;
  };
  const Case cases[] = {
      {"on the first display", 242, 40, true},          {"on the second, above the first's top", 2200, -150, true},
      {"its top above every display", 242, -96, false}, {"right of every display", 3100, 40, false},
      {"below every display", 242, 1800, false},        {"no place kept", std::nullopt, std::nullopt, false},
  };
  for (const Case& c : cases) {
    WindowSettings settings;
    settings.x = c.x;
    settings.y = c.y;
    EXPECT_EQ(settings.IsPlaceOn(displays), c.used) << c.what;
  }
  WindowSettings placed;
  placed.x = placed.y = 10;
  EXPECT_FALSE(placed.IsPlaceOn({})) << "no display at all";
}
