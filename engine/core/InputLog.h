#pragma once
#include <functional>

#include "engine/core/Input.h"

namespace engine {

// Everything from outside that a run depends on besides its start (seed, clock, record): what the platform or
// the scripted driver hands the engine, as it is handed. A replay recorder listens here; replaying puts the
// same things back through the same calls.
class InputLog {
 public:
  struct Entry {
    enum class Kind { Pointer, KeyDown, KeyUp, Focus, Close, ScreenSize, Advert };
    Kind kind = Kind::Pointer;
    PointerEvent pointer;
    KeyCode key = KeyCode::Escape;
    bool value = false;  // Focus: has focus; Advert: watched to the end
    int width = 0;       // ScreenSize
    int height = 0;
  };
  using Listener = std::function<void(const Entry&)>;

  // One listener at a time; an empty one stops listening.
  static void SetListener(Listener listener);
  static void Note(const Entry& entry);
  static void NotePointer(const PointerEvent& event);
  static void NoteKey(Entry::Kind upOrDown, KeyCode key);
  static void NoteFocus(bool hasFocus);
  static void NoteClose();
  static void NoteScreenSize(int width, int height);
  static void NoteAdvert(bool success);
};

}  // namespace engine
