#include "engine/core/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

struct ClockState {
  bool injected = false;
  DateTime now;
};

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
  return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                             local.tm_sec, ms);
}

}  // namespace

DateTime DeviceClock::Now() { return State().injected ? State().now : SystemNow(); }

void DeviceClock::Set(const DateTime& now) {
  State().injected = true;
  State().now = now;
}

void DeviceClock::Advance(double seconds) {
  if (State().injected) State().now = State().now.AddSeconds(seconds);
}

void DeviceClock::UseSystem() { State().injected = false; }
bool DeviceClock::IsSet() { return State().injected; }

}  // namespace engine
