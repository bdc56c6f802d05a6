/*
 * Keeps the window's settings as JSON and judges whether a remembered place still lies on a
 * display. Load starts from the defaults and takes over a value only once it passes its check, so
 * one bad entry leaves the others usable. Width and height, like x and y, are taken as pairs.
 */
#include "engine/platform/WindowSettings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Clearing the lowest set bit leaves nothing of a power of two: 8 & 7 is 0, but 6 & 5 is 4.
bool IsPowerOfTwoOrZero(int n) { return n >= 0 && (n & (n - 1)) == 0; }

}  // namespace

bool WindowSettings::IsPlaceOn(const std::vector<Area>& areas) const {
  if (!x || !y) return false;
  // The middle of the top edge: x -100 with width 540 gives 170, still on a display starting at 0.
  const int topX = *x + width / 2, topY = *y;
  return std::any_of(areas.begin(), areas.end(), [&](const Area& a) {
    return topX >= a.x && topX < a.x + a.width && topY >= a.y && topY < a.y + a.height;
  });
}

WindowSettings WindowSettings::Load(const std::string& path) {
  WindowSettings settings;
  if (!std::filesystem::exists(path)) return settings;
  // With exceptions off, broken text gives a discarded value, which is no object.
  nlohmann::json json = nlohmann::json::parse(std::ifstream(path), nullptr, false);
  if (!json.is_object()) {
    Log::Error("the window settings in " + path + " are unreadable; the window opens as new");
    return settings;
  }
  auto number = [&](const char* key) -> std::optional<int> {
    auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
  };
  int width = number("width").value_or(kDefaultWidth), height = number("height").value_or(kDefaultHeight);
  if (width >= kMinWidth && height >= kMinHeight && width <= kMaxSide && height <= kMaxSide) {
    settings.width = width;
    settings.height = height;
  }
  auto x = number("x"), y = number("y");
  if (x && y && std::abs(*x) <= kMaxSide && std::abs(*y) <= kMaxSide) {
    settings.x = x;
    settings.y = y;
  }
  if (auto full = json.find("fullscreen"); full != json.end() && full->is_boolean())
    settings.fullscreen = full->get<bool>();
  if (auto samples = number("samples"); samples && IsPowerOfTwoOrZero(*samples) && *samples <= kMaxSamples)
    settings.samples = *samples;
  return settings;
}

bool WindowSettings::Save(const std::string& path) const {
  nlohmann::json json{{"width", width}, {"height", height}, {"fullscreen", fullscreen}, {"samples", samples}};
  // Without a place the keys stay out, and Load then leaves both unset.
  if (x && y) {
    json["x"] = *x;
    json["y"] = *y;
  }
  std::ofstream out(path, std::ios::trunc);
  out << json.dump() << "\n";
  if (!out) {
    Log::Error("cannot keep the window settings in " + path);
    return false;
  }
  return true;
}

}  // namespace engine
