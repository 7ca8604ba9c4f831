#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gb {

// A local date and time (wall clock, no zone), to the microsecond. `Now()` is the app's clock:
// the engine's fixed clock in tests and scenarios (it starts where the set-up says and advances
// with the frames' unscaled time), the machine's local time in `gamebox run` and `window`.
// Game code reads the date and time only through it.
class DateTime {
 public:
  DateTime() = default;  // 1970-01-01 00:00:00
  // Null when a part is out of range (month 1-12, day in the month, hour 0-23, ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0);
  static DateTime FromUnixMicros(std::int64_t micros) {
    DateTime d;
    d.micros_ = micros;
    return d;
  }
  static DateTime Now();

  // Formats with the patterns yyyy, MM, dd, HH, mm, ss (e.g. "yyyy/MM/dd HH:mm:ss"); other
  // characters are copied.
  std::string ToString(std::string_view format) const;
  // The reverse of ToString for the same format; null when the text does not match it or is no
  // such date.
  static std::optional<DateTime> Parse(std::string_view text, std::string_view format);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int DayOfYear() const;  // 1-366
  int DayOfWeek() const;  // 0 = Sunday

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
  // Seconds from `other` to this.
  double SecondsSince(const DateTime& other) const;
  std::int64_t unixMicros() const { return micros_; }

  auto operator<=>(const DateTime&) const = default;

 private:
  struct Parts {
    int year, month, day, hour, minute, second;
  };
  Parts Split() const;
  std::int64_t micros_ = 0;
};

// The source of DateTime::Now(): fixed (tests, scenarios) or the machine's local time.
class AppClock {
 public:
  static DateTime DefaultStart() { return *DateTime::FromParts(2026, 1, 1); }
  // A fixed clock that reads `start` plus the app's unscaled time plus every Advance.
  void SetFixed(DateTime start) {
    machine_ = false;
    start_ = start;
  }
  void SetMachine() { machine_ = true; }
  bool machine() const { return machine_; }
  void Advance(double seconds) { start_ = start_.AddSeconds(seconds); }
  DateTime Now(double appSeconds) const;

 private:
  bool machine_ = false;
  DateTime start_ = DefaultStart();
};

}  // namespace gb
