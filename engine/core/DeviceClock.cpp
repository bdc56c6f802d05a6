/*
 * Supplies the local time from one of two sources, the system clock or an injected time, chosen by
 * a flag in one shared state. Set switches to the injected time, Advance moves it, and UseSystem
 * switches back. Both are held in range, the system time when read and the injected one when
 * stored.
 */
#include "engine/core/DeviceClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

struct ClockState {
  bool injected = false;
  DateTime now;
  double carriedMs = 0;  // the part of the advances not yet a whole millisecond
};

DateTime Clamped(const DateTime& time) { return std::clamp(time, DeviceClock::Earliest(), DeviceClock::Latest()); }

ClockState& State() {
  static ClockState state;
  return state;
}

DateTime SystemNow() {
  using namespace std::chrono;
  auto t = system_clock::now();
  std::time_t secs = system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&secs, &local);
  int ms = int(duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000);
  // std::tm counts years from 1900 and months from 0.
  return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                             local.tm_sec, ms);
}

}  // namespace

DateTime DeviceClock::Now() { return State().injected ? State().now : Clamped(SystemNow()); }

void DeviceClock::Set(const DateTime& now) {
  ClockState& s = State();
  s.injected = true;
  s.now = Clamped(now);
  // The old fraction belonged to the time just replaced.
  s.carriedMs = 0;
}

void DeviceClock::Advance(double seconds) {
  ClockState& s = State();
  if (!s.injected || std::isnan(seconds)) return;
  const double ms = s.carriedMs + seconds * 1000.0;
  // Only whole milliseconds go to AddSeconds, which would round a fraction away. Two steps of 16.6
  // ms move the clock 16, then 17, and carry 0.2. Rounding down keeps the carry in 0..1 for
  // negative steps too.
  const double wholeMs = std::floor(ms);
  s.carriedMs = std::isfinite(ms) ? ms - wholeMs : 0;
  s.now = Clamped(s.now.AddSeconds(wholeMs / 1000.0));
}

DateTime DeviceClock::Earliest() { return DateTime::FromCivil(1970, 1, 1); }
DateTime DeviceClock::Latest() { return DateTime::FromCivil(9999, 12, 31, 23, 59, 59); }

bool DeviceClock::IsInRange(const DateTime& time) { return time >= Earliest() && time <= Latest(); }

void DeviceClock::UseSystem() { State().injected = false; }
bool DeviceClock::IsSet() { return State().injected; }

}  // namespace engine
