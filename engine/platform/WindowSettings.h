#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// How the desktop window opens: its size and place as they were when it was last closed, whether it was
// fullscreen, and the multisampling of its edges. Kept as a small JSON file beside the game's settings.
// A missing or unreadable file, or values no window can have, give the defaults (with a log line for a
// broken file), so a bad file never keeps the game from opening.
struct WindowSettings {
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  static constexpr int kMinWidth = 90;  // a 9:16 window never shrinks below this
  static constexpr int kMinHeight = 160;
  static constexpr int kMaxSide = 16384;
  static constexpr int kMaxSamples = 16;
  // Measured side by side (bench/WorkshopDrawBench): on the software rasteriser 4x multisampling nearly
  // doubles the busy workshop's drawing work (27 against 14 ms of CPU a frame) for edges barely seen at
  // this size, so plain edges unless asked for.
  static constexpr int kDefaultSamples = 0;

  int width = kDefaultWidth;
  int height = kDefaultHeight;
  std::optional<int> x;  // none: centred on the display
  std::optional<int> y;
  bool fullscreen = false;
  int samples = kDefaultSamples;  // per pixel; 0 or 1: none

  // A display's usable part, in the desktop's points.
  struct Area {
    int x, y, width, height;
  };
  // Whether the remembered place shows the window's top edge, where its title bar is, on one of the
  // areas: a place the desktop no longer has (a display gone, the top above the screen) is not used.
  bool IsPlaceOn(const std::vector<Area>& areas) const;

  static WindowSettings Load(const std::string& path);
  // False, with a log line, when the file cannot be written.
  bool Save(const std::string& path) const;
};

}  // namespace engine
