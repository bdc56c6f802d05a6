/*
 * Keeps input in two stages: the Queue calls pass each event to the InputLog and collect it, and
 * BeginFrame moves the collected batch into the state the getters read. What the game sees
 * therefore stays fixed until the next BeginFrame or Reset. The batch's pointer events are also
 * folded into a single touch and a mouse position. The screen size is held apart from this and
 * changes at once.
 */
#include "engine/core/Input.h"

#include <bitset>

#include "engine/core/InputLog.h"

namespace engine {
namespace {

// Taken from the last enumerator: a KeyCode added after F11 would index past the end of the key
// sets unless this changes too.
constexpr size_t kKeyCount = size_t(KeyCode::F11) + 1;

struct InputState {
  std::bitset<kKeyCount> queuedKeys;
  std::bitset<kKeyCount> downKeys;
  std::bitset<kKeyCount> queuedUps;
  std::bitset<kKeyCount> heldKeys;
  std::vector<PointerEvent> queuedPointers;
  std::vector<PointerEvent> pointers;
  bool pressed = false;
  bool touchActive = false;
  Touch touch;
  glm::vec2 mouse{0.0f};
  Input::Capture capture;
};

InputState& State() {
  static InputState state;
  return state;
}

struct ScreenState {
  int width = 1080;
  int height = 1920;
};

ScreenState& ScreenSize() {
  static ScreenState s;
  return s;
}

// Folds this frame's pointer events into the one-finger touch state.
void UpdateTouch(InputState& s) {
  // An ended touch is still reported during the frame it ended in, and dropped at the start of the
  // next.
  if (s.touchActive && (s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled))
    s.touchActive = false;
  if (s.touchActive) {
    s.touch.phase = TouchPhase::Stationary;
    s.touch.deltaPosition = {0.0f, 0.0f};
  }
  for (const PointerEvent& e : s.pointers) {
    glm::vec2 previous = s.touch.position;
    // Follows every event, so hovering and scrolling update the mouse position without a touch.
    s.mouse = e.position;
    switch (e.type) {
      case PointerEvent::Type::Down:
        s.pressed = true;
        s.touchActive = true;
        s.touch = {0, e.position, {0.0f, 0.0f}, TouchPhase::Began};
        break;
      case PointerEvent::Type::Move:
        if (!s.touchActive) break;
        // Deltas add up over the batch: from x = 100, moves to 110 and then 125 give 10 + 15 = 25.
        s.touch.deltaPosition += e.position - previous;
        s.touch.position = e.position;
        // A touch that moves in the batch it began in stays Began, so its start is not hidden; the
        // delta still carries the movement.
        if (s.touch.phase != TouchPhase::Began) s.touch.phase = TouchPhase::Moved;
        break;
      case PointerEvent::Type::Up:
        s.pressed = false;
        if (!s.touchActive) break;
        s.touch.deltaPosition += e.position - previous;
        s.touch.position = e.position;
        s.touch.phase = TouchPhase::Ended;
        break;
      case PointerEvent::Type::Scroll: break;  // the wheel is no finger
    }
  }
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return State().downKeys[size_t(key)]; }
void Input::QueueKeyDown(KeyCode key) {
  InputLog::NoteKey(InputLog::Entry::Kind::KeyDown, key);
  State().queuedKeys[size_t(key)] = true;
}
bool Input::GetKey(KeyCode key) { return State().heldKeys[size_t(key)]; }
void Input::QueueKeyUp(KeyCode key) {
  InputLog::NoteKey(InputLog::Entry::Kind::KeyUp, key);
  State().queuedUps[size_t(key)] = true;
}

void Input::QueuePointer(const PointerEvent& event) {
  InputLog::NotePointer(event);
  State().queuedPointers.push_back(event);
}
const std::vector<PointerEvent>& Input::pointerEvents() { return State().pointers; }

int Input::touchCount() { return State().touchActive ? 1 : 0; }
// With touchCount() at 0 this still returns the last touch, so check the count first.
Touch Input::GetTouch(int /*index*/) { return State().touch; }
bool Input::GetMouseButton() { return State().pressed; }
glm::vec2 Input::mousePosition() { return State().mouse; }

void Input::BeginFrame() {
  InputState& s = State();
  s.downKeys = s.queuedKeys;
  // Ups are taken out before downs are added, so a key queued in both sets counts as held.
  s.heldKeys = (s.heldKeys & ~s.queuedUps) | s.queuedKeys;
  // A key pressed and released within one frame is held for that frame and let go in the next.
  s.queuedUps &= s.queuedKeys;
  s.queuedKeys.reset();
  s.pointers.clear();
  // The emptied vector becomes the new queue, so both keep their storage between frames.
  s.pointers.swap(s.queuedPointers);
  if (s.capture) {
    s.capture(s.pointers);
    // Emptied before UpdateTouch, so captured events do not reach the touch or mouse state.
    s.pointers.clear();
    s.downKeys.reset();
    // A key still down when the capture ends is not held again until another key-down is queued.
    s.heldKeys.reset();
  }
  UpdateTouch(s);
}

void Input::SetCapture(Capture capture) { State().capture = std::move(capture); }

// Also drops the capture and anything still queued; the screen size stays.
void Input::Reset() { State() = {}; }

int Screen::width() { return ScreenSize().width; }
int Screen::height() { return ScreenSize().height; }
void Screen::SetSize(int width, int height) {
  if (width != ScreenSize().width || height != ScreenSize().height) InputLog::NoteScreenSize(width, height);
  ScreenSize().width = width;
  ScreenSize().height = height;
}

}  // namespace engine
