/*
 * Checks DateTime as a calendar over a count of milliseconds that is zero at the start of 1970.
 * Fields go in through FromCivil and come back through the getters and ToString; moving a time
 * stops at the calendar's ends, and Parse gives an empty optional for bad text.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace engine {
namespace {

TEST(DateTimeTest, CivilFieldsRoundTrip) {
  const DateTime t = DateTime::FromCivil(2024, 2, 29, 23, 59, 58, 123);
  EXPECT_EQ(t.year(), 2024);
  EXPECT_EQ(t.month(), 2);
  EXPECT_EQ(t.day(), 29);
  // 31 days of January plus 29 make 60.
  EXPECT_EQ(t.dayOfYear(), 60);
  EXPECT_EQ(t.hour(), 23);
  EXPECT_EQ(t.minute(), 59);
  EXPECT_EQ(t.second(), 58);
  EXPECT_EQ(t.millisecond(), 123);
  // The text leaves out the 123 milliseconds.
  EXPECT_EQ(t.ToString(), "2024-02-29T23:59:58");
}

TEST(DateTimeTest, TimesBefore1970KeepTheirFields) {
  const DateTime t = DateTime::FromCivil(1969, 12, 31, 23, 0, 0, 500);
  // The time is 3,599,500 ms before 1970. Division that rounds toward zero would give wrong fields
  // here, so the count must be split by rounding down.
  EXPECT_LT(t.milliseconds(), 0);
  EXPECT_EQ(t.ToString(), "1969-12-31T23:00:00");
  EXPECT_EQ(t.millisecond(), 500);
}

TEST(DateTimeTest, AddSecondsCrossesDaysAndYears) {
  EXPECT_EQ(DateTime::FromCivil(2026, 12, 31, 23, 59, 59).AddSeconds(1.5),
            DateTime::FromCivil(2027, 1, 1, 0, 0, 0, 500));
  EXPECT_EQ(DateTime::FromCivil(2027, 1, 1).AddSeconds(-86400), DateTime::FromCivil(2026, 12, 31));
}

TEST(DateTimeTest, AddSecondsStopsAtTheEndsOfTheCalendar) {
  const DateTime start = DateTime::FromCivil(2026, 12, 24, 9);
  // The first value is about 9.22e18 ms, which still fits a signed 64-bit integer, but adding the
  // start's 1.8e12 ms would overflow. The larger ones do not fit at all, and NaN leaves the time
  // as it was.
  const std::pair<double, DateTime> cases[] = {
      {9223371000000000.0, DateTime::MaxValue()},
      {1e308, DateTime::MaxValue()},
      {std::numeric_limits<double>::infinity(), DateTime::MaxValue()},
      {-1e308, DateTime::MinValue()},
      {-std::numeric_limits<double>::infinity(), DateTime::MinValue()},
      {std::numeric_limits<double>::quiet_NaN(), start},
  };
  for (const auto& [seconds, expected] : cases) EXPECT_EQ(start.AddSeconds(seconds), expected) << seconds;
  EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59");
}

TEST(DateTimeTest, ParseAcceptsTheThreeFormsAndRejectsBadDates) {
  EXPECT_EQ(DateTime::Parse("2026-12-24T09:00:00"), DateTime::FromCivil(2026, 12, 24, 9));
  EXPECT_EQ(DateTime::Parse("2026-12-24 09:00:00.250"), DateTime::FromCivil(2026, 12, 24, 9, 0, 0, 250));
  EXPECT_EQ(DateTime::Parse("2026-12-24"), DateTime::FromCivil(2026, 12, 24));
  // In turn: a day February lacks, hour 24, a wrong separator, a missing day, and no date at all.
  for (const char* bad : {"2026-02-30T00:00:00", "2026-12-24T24:00:00", "2026-12-24X09:00:00", "2026-12", "soon"})
    EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
}

}  // namespace
}  // namespace engine
