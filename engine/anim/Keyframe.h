#pragma once

namespace engine {

// A value at a time (seconds from the start of an animation state).
template <class T>
struct Keyframe {
  float time;
  T value;
};

}  // namespace engine
