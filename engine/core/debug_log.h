#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

enum class LogLevel { Info, Warning, Error };

// The engine's debug log: every line goes to the listeners (the program's trace, tests).
class DebugLog {
 public:
  struct Line {
    LogLevel level;
    std::string text;
    double time;
  };
  void Write(LogLevel level, std::string text, double time);
  bool enabled = true;
  const std::vector<Line>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // True when some line so far contains the text.
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  std::function<void(const Line&)> listener;

 private:
  std::vector<Line> lines_;
};

// Outside text (host answers, stored values, file contents) quoted in a log line: its first
// `limit` characters (UTF-8 code points), then "…(N more)" when N characters are left out.
std::string LogExcerpt(std::string_view text, std::size_t limit = 200);

// Game code's entry to the current engine's log.
struct Debug {
  static void Log(const std::string& text);
  static void LogWarning(const std::string& text);
  static void LogError(const std::string& text);
  static void SetLogEnabled(bool enabled);
  static bool logEnabled();
};

}  // namespace gb
