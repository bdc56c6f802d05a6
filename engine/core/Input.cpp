#include "engine/core/Input.h"

#include <bitset>

namespace engine {
namespace {

constexpr size_t kKeyCount = 3;

struct InputState {
  std::bitset<kKeyCount> queued;
  std::bitset<kKeyCount> down;
};

InputState& State() {
  static InputState state;
  return state;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return State().down[size_t(key)]; }
void Input::QueueKeyDown(KeyCode key) { State().queued[size_t(key)] = true; }

void Input::BeginFrame() {
  State().down = State().queued;
  State().queued.reset();
}

void Input::Reset() { State() = {}; }

}  // namespace engine
