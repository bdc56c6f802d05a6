/*
 * Turns a single count of milliseconds into calendar fields and back, using the std::chrono
 * calendar types. Nothing but the count is stored: each getter splits it again into a day number,
 * which gives the date, and the rest within that day, which gives the time. Parse checks the
 * fields of a text before handing them to FromCivil, which itself checks nothing.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

constexpr int64_t kMsPerDay = 86400000;

// Rounds down where plain division rounds toward zero, so times before 1970 fall on the right day:
// -1 ms belongs to day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::chrono::year_month_day Civil(int64_t ms) {
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{FloorDiv(ms, kMsPerDay)}}};
}

// Stays within 0..86399999 before 1970 too: for -1 it gives -1 + 86400000 = 86399999, the last
// millisecond of the day before.
int64_t MsOfDay(int64_t ms) { return ms - FloorDiv(ms, kMsPerDay) * kMsPerDay; }

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  using namespace std::chrono;
  auto days = sys_days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                       std::chrono::day{static_cast<unsigned>(day)}}
                  .time_since_epoch()
                  .count();
  // Time fields beyond their usual range carry over: hour 25 lands at 01:00 of the next day.
  return FromMilliseconds(int64_t(days) * kMsPerDay + ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond);
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
  int y, mo, d, h = 0, mi = 0, s = 0, ms = 0;
  char sep = 'T';
  int n = std::sscanf(text.c_str(), "%d-%d-%d%c%d:%d:%d.%d", &y, &mo, &d, &sep, &h, &mi, &s, &ms);
  // A bare date reads 3 fields, a time to the second 7, a fraction 8. With 4 to 6 the time broke
  // off: "2026-12-24T09:00" stops at 6 and is refused.
  if (n != 3 && n < 7) return std::nullopt;
  if (n > 3 && sep != 'T' && sep != ' ') return std::nullopt;
  using namespace std::chrono;
  year_month_day ymd{std::chrono::year{y} / std::chrono::month{static_cast<unsigned>(mo)} /
                     std::chrono::day{static_cast<unsigned>(d)}};
  // ok() knows month lengths and leap years, so 2026-02-29 is refused.
  if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999) return std::nullopt;
  return FromCivil(y, mo, d, h, mi, s, ms);
}

int DateTime::year() const { return int(Civil(ms_).year()); }
int DateTime::month() const { return int(unsigned(Civil(ms_).month())); }
int DateTime::day() const { return int(unsigned(Civil(ms_).day())); }

int DateTime::dayOfYear() const {
  using namespace std::chrono;
  auto ymd = Civil(ms_);
  auto jan1 = sys_days{ymd.year() / January / 1};
  // Plus one because 1 January is day 1: 1 February is 31 days later and gives 32.
  return int((sys_days{ymd} - jan1).count()) + 1;
}

int DateTime::hour() const { return int(MsOfDay(ms_) / 3600000); }
int DateTime::minute() const { return int(MsOfDay(ms_) / 60000 % 60); }
int DateTime::second() const { return int(MsOfDay(ms_) / 1000 % 60); }
int DateTime::millisecond() const { return int(MsOfDay(ms_) % 1000); }

DateTime DateTime::MinValue() { return FromCivil(1, 1, 1); }
DateTime DateTime::MaxValue() { return FromCivil(9999, 12, 31, 23, 59, 59, 999); }

// Worked in double, where no amount can overflow; the whole calendar fits in a double's exact integers.
DateTime DateTime::AddSeconds(double seconds) const {
  const double lowest = double(MinValue().ms_);
  const double highest = double(MaxValue().ms_);
  // NaN means no change; let through, it would pass the clamp and leave the integer cast
  // undefined.
  const double target = std::isnan(seconds) ? double(ms_) : double(ms_) + std::round(seconds * 1000.0);
  return FromMilliseconds(int64_t(std::clamp(target, lowest, highest)));
}

// Leaves the milliseconds out, so parsing the text again gives the time cut to its second.
std::string DateTime::ToString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year(), month(), day(), hour(), minute(), second());
  return buf;
}

}  // namespace engine
