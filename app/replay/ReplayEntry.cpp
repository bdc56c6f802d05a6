/*
 * Turns one logged input into a JSON line and back, and hands a read input on to the engine. Two
 * tables pair enum values with the words used in the file and serve both directions, so Write and
 * Read share one spelling. Write marks the kind by the key it puts first, and Read tells the kind
 * by which key is present. Write adds neither "at" nor "frame", so the line's place in time has to
 * be added outside it.
 */
#include "app/replay/ReplayEntry.h"

#include <array>
#include <utility>

#include "engine/core/Application.h"

namespace {

using engine::KeyCode;
using engine::PointerEvent;
using Kind = engine::InputLog::Entry::Kind;

// A further key needs a row here and a larger array size; both directions look it up in this
// table.
constexpr std::array<std::pair<KeyCode, const char*>, 5> kKeys = {{{KeyCode::Escape, "escape"},
                                                                   {KeyCode::Space, "space"},
                                                                   {KeyCode::Return, "return"},
                                                                   {KeyCode::LeftArrow, "left"},
                                                                   {KeyCode::RightArrow, "right"}}};
constexpr std::array<std::pair<PointerEvent::Type, const char*>, 4> kPointers = {
    {{PointerEvent::Type::Down, "down"},
     {PointerEvent::Type::Move, "move"},
     {PointerEvent::Type::Up, "up"},
     {PointerEvent::Type::Scroll, "scroll"}}};

template <class T, size_t N>
const char* NameOf(const std::array<std::pair<T, const char*>, N>& names, T value) {
  // A value without a row gives "?", a word in neither table, so ValueOf finds nothing for it on
  // the way back.
  for (const auto& [v, name] : names)
    if (v == value) return name;
  return "?";
}

// The spelling must match exactly, case included. A missing match comes back as nothing, which
// Read turns into a refused line.
template <class T, size_t N>
std::optional<T> ValueOf(const std::array<std::pair<T, const char*>, N>& names, const ReplayEntry::Json& name) {
  if (!name.is_string()) return std::nullopt;
  for (const auto& [v, n] : names)
    if (name == n) return v;
  return std::nullopt;
}

// Run before any get<float>(), which throws on a value that is not a number. contains() goes first
// because a const JSON object may not be indexed by an absent key.
bool Numbers(const ReplayEntry::Json& line, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (!line.contains(name) || !line[name].is_number()) return false;
  return true;
}

}  // namespace

ReplayEntry::Json ReplayEntry::Write(const Entry& entry) {
  switch (entry.kind) {
    case Kind::Pointer: {
      Json line = {{"pointer", NameOf(kPointers, entry.pointer.type)},
                   {"x", entry.pointer.position.x},
                   {"y", entry.pointer.position.y}};
      // Only a scroll carries a delta, and Read demands "sx" and "sy" for a scroll alone.
      if (entry.pointer.type == PointerEvent::Type::Scroll) {
        line["sx"] = entry.pointer.scrollDelta.x;
        line["sy"] = entry.pointer.scrollDelta.y;
      }
      return line;
    }
    case Kind::KeyDown:
    // Both key kinds share one shape: releasing space gives {"key":"space","down":false}.
    case Kind::KeyUp: return {{"key", NameOf(kKeys, entry.key)}, {"down", entry.kind == Kind::KeyDown}};
    case Kind::Focus: return {{"focus", entry.value}};
    case Kind::Close: return {{"close", true}};
    // The inner pair becomes a JSON array, so 1280 by 720 is written as {"screen":[1280,720]}.
    case Kind::ScreenSize: return {{"screen", {entry.width, entry.height}}};
    case Kind::Advert: return {{"advert", entry.value}};
  }
  return Json::object();
}

// The first key that matches decides the kind. A bad pointer or key line is refused inside its
// branch, while a focus, screen or advert of the wrong type fails its condition and drops to the
// last else.
std::optional<ReplayEntry::Entry> ReplayEntry::Read(const Json& line) {
  Entry entry;
  if (line.contains("pointer")) {
    auto type = ValueOf(kPointers, line["pointer"]);
    if (!type || !Numbers(line, {"x", "y"})) return std::nullopt;
    // No kind is set in this branch: it relies on a fresh Entry starting out as Kind::Pointer.
    entry.pointer.type = *type;
    entry.pointer.position = {line["x"].get<float>(), line["y"].get<float>()};
    if (*type == PointerEvent::Type::Scroll) {
      if (!Numbers(line, {"sx", "sy"})) return std::nullopt;
      entry.pointer.scrollDelta = {line["sx"].get<float>(), line["sy"].get<float>()};
    }
  } else if (line.contains("key")) {
    auto key = ValueOf(kKeys, line["key"]);
    if (!key || !line.contains("down") || !line["down"].is_boolean()) return std::nullopt;
    entry.kind = line["down"].get<bool>() ? Kind::KeyDown : Kind::KeyUp;
    entry.key = *key;
  } else if (line.contains("focus") && line["focus"].is_boolean()) {
    entry.kind = Kind::Focus;
    entry.value = line["focus"].get<bool>();
  } else if (line.contains("close")) {
    // The key's presence is enough; its value is not read.
    entry.kind = Kind::Close;
  } else if (line.contains("screen") && line["screen"].is_array() && line["screen"].size() == 2 &&
             line["screen"][0].is_number_integer() && line["screen"][1].is_number_integer()) {
    entry.kind = Kind::ScreenSize;
    entry.width = line["screen"][0].get<int>();
    entry.height = line["screen"][1].get<int>();
  } else if (line.contains("advert") && line["advert"].is_boolean()) {
    entry.kind = Kind::Advert;
    entry.value = line["advert"].get<bool>();
  } else {
    return std::nullopt;
  }
  return entry;
}

// Passes on just the fields that belong to the kind. A new kind needs a case here as well as in
// Write and Read.
void ReplayEntry::Apply(const Entry& entry) {
  switch (entry.kind) {
    case Kind::Pointer: engine::Input::QueuePointer(entry.pointer); break;
    case Kind::KeyDown: engine::Input::QueueKeyDown(entry.key); break;
    case Kind::KeyUp: engine::Input::QueueKeyUp(entry.key); break;
    case Kind::Focus: engine::Application::SendFocus(entry.value); break;
    case Kind::Close: engine::Application::RequestQuit(); break;
    case Kind::ScreenSize: engine::Screen::SetSize(entry.width, entry.height); break;
    case Kind::Advert: break;  // given by the host at its frame
  }
}
