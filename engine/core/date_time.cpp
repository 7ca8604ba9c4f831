/*
 * Keeps a date as one count of microseconds from 1970-01-01 00:00:00 and works out calendar fields
 * from it on demand. FromParts checks the fields and builds the count; Split reverses it for
 * ToString and the field getters. Parse gathers numbers by pattern and leaves the range checks to
 * FromParts. DateTime::Now asks the current engine's AppClock, which either adds app time to a
 * fixed start or reads the machine's local time.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/internal/engine.h"

namespace gb {

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, so a leap day is the last day of
  // its year and shifts no later month.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are lowered by 399 first: year -1 lands in
  // era -1, which keeps yoe within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: 1 March gives (0 + 2) / 5 + 0 = 0, and 1 January gives (1530 + 2) / 5 + 0
  // = 306.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. The last day of an era, 146096, becomes 145999
  // and gives year 399; undivided leap days would push it to 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months are counted from March here, 0 to 11, so the lines below turn 10 and 11 into January
  // and February and add the year back.
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
  // The index needs m within 1 to 12; callers must check the month first.
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Rounds down where plain division rounds toward zero: -1 / 86400 gives -1, so a moment just
// before 1970 belongs to the day before.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// The patterns of ToString/Parse, longest first.
struct Pattern {
  std::string_view text;
  int width;  // digits written; a parse reads 1 up to this many
};
constexpr Pattern kPatterns[] = {{"yyyy", 4}, {"MM", 2}, {"dd", 2},
                                 {"HH", 2},   {"mm", 2}, {"ss", 2}};

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second) {
  // The month test must come before DaysInMonth, which indexes a table with it; the short-circuit
  // guarantees that.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    return std::nullopt;
  }
  std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  std::int64_t seconds = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
  return FromUnixMicros(seconds * kMicrosPerSecond);
}

DateTime DateTime::Now() {
  // Without an engine, a default AppClock at zero app seconds gives its fixed start, 2026-01-01.
  if (Engine* e = Engine::current()) return e->appClock().Now(e->time().realtime);
  return AppClock().Now(0);
}

DateTime::Parts DateTime::Split() const {
  // Both divisions round down so that inDay is never negative: -1 microsecond becomes second -1,
  // day -1 and inDay 86399, which reads as 1969-12-31 23:59:59.
  std::int64_t seconds = FloorDiv(micros_, kMicrosPerSecond);
  std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
  std::int64_t inDay = seconds - days * kSecondsPerDay;
  Parts p{};
  CivilFromDays(days, p.year, p.month, p.day);
  p.hour = static_cast<int>(inDay / 3600);
  p.minute = static_cast<int>(inDay % 3600 / 60);
  p.second = static_cast<int>(inDay % 60);
  return p;
}

int DateTime::Year() const {
  return Split().year;
}
int DateTime::Month() const {
  return Split().month;
}
int DateTime::Day() const {
  return Split().day;
}
int DateTime::Hour() const {
  return Split().hour;
}
int DateTime::Minute() const {
  return Split().minute;
}
int DateTime::Second() const {
  return Split().second;
}

int DateTime::DayOfYear() const {
  Parts p = Split();
  return static_cast<int>(
             DaysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day)) -
             DaysFromCivil(p.year, 1, 1)) +
         1;
}

int DateTime::DayOfWeek() const {
  // The remainder of a negative day is negative, hence the extra 7: day -1 gives (-1 + 7 + 4) % 7
  // = 3, a Wednesday.
  std::int64_t days = FloorDiv(FloorDiv(micros_, kMicrosPerSecond), kSecondsPerDay);
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

DateTime DateTime::AddSeconds(double seconds) const {
  return FromUnixMicros(micros_ +
                        static_cast<std::int64_t>(std::llround(seconds * kMicrosPerSecond)));
}

double DateTime::SecondsSince(const DateTime& other) const {
  // Subtracts as integers before converting, so close dates keep their microseconds.
  return static_cast<double>(micros_ - other.micros_) / kMicrosPerSecond;
}

std::string DateTime::ToString(std::string_view format) const {
  Parts p = Split();
  // Must stay in the order of kPatterns, since the same index k picks both the pattern and its
  // value.
  const int values[] = {p.year, p.month, p.day, p.hour, p.minute, p.second};
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    bool matched = false;
    for (std::size_t k = 0; k < std::size(kPatterns); ++k) {
      if (format.substr(i).starts_with(kPatterns[k].text)) {
        std::string digits = std::to_string(values[k]);
        if (static_cast<int>(digits.size()) < kPatterns[k].width)
          digits.insert(0, kPatterns[k].width - digits.size(), '0');
        out += digits;
        i += kPatterns[k].text.size();
        matched = true;
        break;
      }
    }
    if (!matched) out += format[i++];
  }
  return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view format) {
  // Fields the format leaves out keep these defaults, so parsing with "HH:mm" gives a time on
  // 1970-01-01.
  int values[] = {1970, 1, 1, 0, 0, 0};
  std::size_t t = 0;
  for (std::size_t i = 0; i < format.size();) {
    bool matched = false;
    for (std::size_t k = 0; k < std::size(kPatterns); ++k) {
      if (!format.substr(i).starts_with(kPatterns[k].text)) continue;
      int value = 0;
      int digits = 0;
      // Fewer digits than the width are accepted, so "2024/1/5" parses with "yyyy/MM/dd".
      while (t < text.size() && digits < kPatterns[k].width && text[t] >= '0' && text[t] <= '9') {
        value = value * 10 + (text[t++] - '0');
        ++digits;
      }
      if (digits == 0) return std::nullopt;
      values[k] = value;
      i += kPatterns[k].text.size();
      matched = true;
      break;
    }
    if (matched) continue;
    if (t >= text.size() || text[t] != format[i]) return std::nullopt;
    ++t;
    ++i;
  }
  // Text left over after the format ends is a mismatch, even a single trailing space.
  if (t != text.size()) return std::nullopt;
  return FromParts(values[0], values[1], values[2], values[3], values[4], values[5]);
}

DateTime AppClock::Now(double appSeconds) const {
  if (!machine_) return start_.AddSeconds(appSeconds);
  auto now = std::chrono::system_clock::now();
  std::time_t tt = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&tt, &local);
  // std::tm holds whole seconds only, so the fraction is measured against tt and added back at the
  // end.
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch() -
                                                                      std::chrono::seconds(tt))
                    .count();
  // The local fields are counted as they stand, so the result is local wall time. A leap second,
  // 60, would be refused by FromParts and is read as 59.
  std::optional<DateTime> d =
      DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                          local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
  return d ? DateTime::FromUnixMicros(d->unixMicros() + micros) : DateTime();
}

}  // namespace gb
