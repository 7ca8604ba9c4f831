#pragma once

#include <string>
#include <string_view>

#include "engine/core/trace.h"

namespace gb::app {

// The lines the program prints: one per trace event, one per checked expectation or failed step,
// and the summary. Stable and greppable; `gamebox --help` documents them.
class TraceFormatter {
 public:
  // "[   2.033] TEXT"
  static std::string Line(double time, std::string_view text);
  // The text of an engine event, e.g. `scene "Start" #0`, `host get_UI_Type`.
  static std::string EventText(const TraceEvent& event);
  // "       ok  FILE:LINE COMMAND"
  static std::string Ok(std::string_view where, std::string_view command);
  // "     FAIL  FILE:LINE COMMAND: REASON"
  static std::string Fail(std::string_view where, std::string_view command,
                          std::string_view reason);
  static std::string FileHeader(std::string_view file);
  static std::string Summary(int passed, int failed);
  // A text in double quotes on one line (quotes, backslashes and line breaks escaped).
  static std::string Quote(std::string_view text);
  // A text on one line (line breaks escaped).
  static std::string OneLine(std::string_view text);
};

}  // namespace gb::app
