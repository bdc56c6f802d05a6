#pragma once
#include "engine/core/DateTime.h"

namespace engine {

// The device's local clock. By default it reads the system clock; once set (from the command line, the
// scripted driver or a test) it holds that time and moves only as the engine's frames and the driver move it.
// It always reads between Earliest() and Latest(): a time outside is held at the nearer end.
class DeviceClock {
 public:
  static DateTime Now();
  static void Set(const DateTime& now);
  // No effect while reading the system clock. Fractions of a millisecond are carried to the next call, so
  // many short frames move the clock exactly as far as their sum.
  static void Advance(double seconds);
  static void UseSystem();
  static bool IsSet();

  static DateTime Earliest();  // 1970-01-01 00:00:00
  static DateTime Latest();    // 9999-12-31 23:59:59
  static bool IsInRange(const DateTime& time);
};

}  // namespace engine
