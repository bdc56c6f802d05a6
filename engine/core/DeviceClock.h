#pragma once
#include "engine/core/DateTime.h"

namespace engine {

// The device's local clock. By default it reads the system clock; once set (from the command line, the
// scripted driver or a test) it holds that time and moves only as the engine's frames and the driver move it.
class DeviceClock {
 public:
  static DateTime Now();
  static void Set(const DateTime& now);
  static void Advance(double seconds);  // no effect while reading the system clock
  static void UseSystem();
  static bool IsSet();
};

}  // namespace engine
