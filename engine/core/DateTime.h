#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A local (wall-clock) date and time with millisecond precision, without a time zone: what the device shows.
// Stored as milliseconds from local 1970-01-01 00:00:00 (proleptic Gregorian calendar), between MinValue
// (0001-01-01) and MaxValue (9999-12-31 23:59:59.999).
class DateTime {
 public:
  DateTime() = default;
  static DateTime MinValue();
  static DateTime MaxValue();
  static DateTime FromMilliseconds(int64_t ms) {
    DateTime d;
    d.ms_ = ms;
    return d;
  }
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);
  // "2026-12-24T09:00:00" (a space instead of the T, and a ".mmm" fraction, are accepted).
  static std::optional<DateTime> Parse(const std::string& text);

  int64_t milliseconds() const { return ms_; }
  int year() const;
  int month() const;      // 1..12
  int day() const;        // 1..31
  int dayOfYear() const;  // 1..366
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;

  // Stops at MinValue or MaxValue rather than leaving the calendar (an infinite amount included).
  DateTime AddSeconds(double seconds) const;
  std::string ToString() const;  // "2026-12-24T09:00:00"

  friend bool operator==(const DateTime&, const DateTime&) = default;
  friend auto operator<=>(const DateTime&, const DateTime&) = default;

 private:
  int64_t ms_ = 0;
};

}  // namespace engine
