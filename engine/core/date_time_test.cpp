/*
 * Checks the calendar arithmetic against known dates, then the engine's fixed clock. The first two
 * tests use DateTime alone; the last drives a TestApp, whose frames supply the time that
 * DateTime::Now reports.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include "engine/core/internal/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

TEST(DateTime, PartsFormatAndParseBackTheSameDate) {
  struct Row {
    int y, mo, d, h, mi, s;
    const char* text;  // "yyyy/MM/dd HH:mm:ss"
    int dayOfYear, dayOfWeek;
  };
  // The rows cover a leap day, day 366, a date before 1970 where the count is negative, and 2000,
  // a century year that is still a leap year: 31 + 29 + 1 = 61.
  const Row rows[] = {
      {2026, 1, 1, 0, 0, 0, "2026/01/01 00:00:00", 1, 4},
      {2024, 2, 29, 23, 59, 59, "2024/02/29 23:59:59", 60, 4},
      {2024, 12, 31, 12, 5, 9, "2024/12/31 12:05:09", 366, 2},
      {1969, 12, 31, 1, 2, 3, "1969/12/31 01:02:03", 365, 3},
      {2000, 3, 1, 0, 0, 0, "2000/03/01 00:00:00", 61, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    std::optional<DateTime> d = DateTime::FromParts(r.y, r.mo, r.d, r.h, r.mi, r.s);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ToString("yyyy/MM/dd HH:mm:ss"), r.text);
    EXPECT_EQ(d->Year(), r.y);
    EXPECT_EQ(d->Month(), r.mo);
    EXPECT_EQ(d->Day(), r.d);
    EXPECT_EQ(d->Hour(), r.h);
    EXPECT_EQ(d->Minute(), r.mi);
    EXPECT_EQ(d->Second(), r.s);
    EXPECT_EQ(d->DayOfYear(), r.dayOfYear);
    EXPECT_EQ(d->DayOfWeek(), r.dayOfWeek);
    EXPECT_EQ(DateTime::Parse(r.text, "yyyy/MM/dd HH:mm:ss"), d);
  }
  // These fail for different reasons: a day, month or hour out of range, wrong separators, a
  // trailing space, or text that ends before the format does.
  for (const char* bad : {"2024/02/30 00:00:00", "2024/13/01 00:00:00", "2024/01/01 24:00:00",
                          "2024-01-01 00:00:00", "2024/01/01 00:00:00 ", "2024/01/01", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(DateTime::Parse(bad, "yyyy/MM/dd HH:mm:ss"));
  }
  EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
}

TEST(DateTime, AddingAndSubtractingCrossDaysMonthsAndYears) {
  DateTime d = *DateTime::FromParts(2025, 12, 31, 23, 59, 30);
  EXPECT_EQ(d.AddSeconds(45).ToString("yyyy-MM-dd HH:mm:ss"), "2026-01-01 00:00:15");
  // January and February 2026 have 59 days together, so day 60 after 31 December is 1 March.
  EXPECT_EQ(d.AddDays(60).ToString("yyyy-MM-dd"), "2026-03-01");
  EXPECT_EQ(d.AddDays(-365).ToString("yyyy-MM-dd"), "2024-12-31");
  EXPECT_DOUBLE_EQ(d.AddSeconds(1.5).SecondsSince(d), 1.5);
  // One microsecond is the smallest step the count can hold.
  EXPECT_LT(d, d.AddSeconds(0.000001));
}

TEST(DateTime, TheAppClockStartsWhereTheConfigSaysAndAdvancesWithUnscaledTime) {
  testing::TestApp app;
  app.Start();  // one frame of 1/60 s
  EXPECT_EQ(DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"), "2026-01-01 00:00:00");
  Time::SetTimeScale(0);  // a wall clock does not stop with the game
  app.dt = 0.5f;
  app.Frames(4);
  // Four frames of 0.5 s add 2 s to the first 1/60 s; the fraction does not show in the text.
  EXPECT_EQ(DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"), "2026-01-01 00:00:02");
  // Advance moves the clock's start, so the 2 s already run stay on top of the three days.
  app.engine().appClock().Advance(3 * 86400.0);
  EXPECT_EQ(DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"), "2026-01-04 00:00:02");
}

}  // namespace
}  // namespace gb
