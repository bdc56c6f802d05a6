#pragma once

// Base of the game's plain single-instance classes: created on the first read of Instance() with T's
// parameterless constructor, never replaced or destroyed.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }

 protected:
  Singleton() = default;
};
