/*
 * Builds the text of the printed trace and result lines as strings; it keeps no state and writes
 * nothing itself. EventText words one trace event, and Line puts the time stamp in front of that
 * text. Ok and Fail word the outcome of one command, behind prefixes as wide as the usual stamp.
 * Log messages, pref values and commands pass through OneLine, so a line break in them cannot
 * split a printed line.
 */
#include "app/runner/trace_formatter.h"

#include <cstdio>

namespace gb::app {

// The number is padded to eight characters, so the stamp is 11 wide up to 9999.999 and the texts
// line up: 2.0333 gives `[   2.033] `.
std::string TraceFormatter::Line(double time, std::string_view text) {
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "[%8.3f] ", time);
  return stamp + std::string(text);
}

std::string TraceFormatter::OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

// Line breaks are escaped last; done first, the backslash that OneLine adds would be doubled by
// the loop.
std::string TraceFormatter::Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return OneLine(out + "\"");
}

std::string TraceFormatter::EventText(const TraceEvent& e) {
  switch (e.kind) {
    case TraceKind::Scene:
      return "scene " + Quote(e.name) + " #" + e.value;
    case TraceKind::HostCall: {
      std::string s = "host " + e.name;
      // For a host call, detail holds the type of the argument; any other detail prints the name
      // alone.
      if (e.detail == "int")
        s += " " + e.value;
      else if (e.detail == "string")
        s += " " + Quote(e.value);
      return s;
    }
    case TraceKind::HostAnswer:
      return "answer " + e.name + " " + Quote(e.value) + " -> " + OneLine(e.detail);
    case TraceKind::PrefWritten:
      return "pref " + OneLine(e.name) + " = " + OneLine(e.value);
    case TraceKind::PrefDeleted:
      // An empty name stands for the deletion of all prefs.
      return e.name.empty() ? "pref (all) deleted" : "pref " + OneLine(e.name) + " deleted";
    case TraceKind::StoreSaved:
      return "saved";
    case TraceKind::Log: {
      // `info` is the level taken for granted, so only other levels are printed.
      std::string level = e.detail.empty() || e.detail == "info" ? "" : e.detail + ": ";
      return "log " + level + OneLine(e.value);
    }
    case TraceKind::Audio: {
      std::string s = "audio " + e.name + " " + Quote(e.value);
      if (!e.detail.empty()) s += " on " + OneLine(e.detail);
      return s;
    }
    case TraceKind::App: {
      std::string s = "app " + e.name;
      if (!e.value.empty()) s += " " + OneLine(e.value);
      return s;
    }
  }
  return "event " + e.name;
}

std::string TraceFormatter::Ok(std::string_view where, std::string_view command) {
  return "       ok  " + std::string(where) + " " + OneLine(command);
}

std::string TraceFormatter::Fail(std::string_view where, std::string_view command,
                                 std::string_view reason) {
  return "     FAIL  " + std::string(where) + " " + OneLine(command) + ": " + OneLine(reason);
}

std::string TraceFormatter::FileHeader(std::string_view file) {
  return "== " + std::string(file);
}

std::string TraceFormatter::Summary(int passed, int failed) {
  return std::to_string(passed) + " passed, " + std::to_string(failed) + " failed";
}

}  // namespace gb::app
