/*
 * Pins the exact text that TraceFormatter produces, so a changed space, escape or column fails a
 * test. The first test sends a table of events through EventText and then Line; the second checks
 * the result lines, the summary and the shared text column.
 */
#include "app/runner/trace_formatter.h"

#include <gtest/gtest.h>

namespace gb::app {
namespace {

TEST(TraceFormatter, OneLinePerEventKind) {
  struct Case {
    TraceEvent event;
    std::string line;
  };
  // An event is written as kind, time, name, value, detail. Each kind that EventText handles has a
  // row, and kinds with several forms, such as host calls and logs, have a row per form.
  const Case cases[] = {
      {{TraceKind::Scene, 0.0166, "Start", "0", ""}, "[   0.017] scene \"Start\" #0"},
      {{TraceKind::HostCall, 1, "get_UI_Type", "", ""}, "[   1.000] host get_UI_Type"},
      {{TraceKind::HostCall, 1, "share_score", "12", "int"}, "[   1.000] host share_score 12"},
      {{TraceKind::HostCall, 1, "open", "a \"b\"", "string"},
       "[   1.000] host open \"a \\\"b\\\"\""},
      {{TraceKind::HostAnswer, 2, "GetUIType", "2", "Main Camera"},
       "[   2.000] answer GetUIType \"2\" -> Main Camera"},
      {{TraceKind::PrefWritten, 2.0333, "uiTpyeAppear", "1", ""},
       "[   2.033] pref uiTpyeAppear = 1"},
      {{TraceKind::PrefWritten, 2, "name", "\"Ann\"", ""}, "[   2.000] pref name = \"Ann\""},
      {{TraceKind::PrefDeleted, 2, "name", "", ""}, "[   2.000] pref name deleted"},
      {{TraceKind::PrefDeleted, 2, "", "", ""}, "[   2.000] pref (all) deleted"},
      {{TraceKind::StoreSaved, 2, "", "", ""}, "[   2.000] saved"},
      {{TraceKind::Log, 3, "", "Some text", "info"}, "[   3.000] log Some text"},
      {{TraceKind::Log, 3, "", "two\nlines", "warning"}, "[   3.000] log warning: two\\nlines"},
      {{TraceKind::Log, 3, "", "bad", "error"}, "[   3.000] log error: bad"},
      {{TraceKind::Audio, 5, "play", "Click", "SoundManager_wok/Click"},
       "[   5.000] audio play \"Click\" on SoundManager_wok/Click"},
      {{TraceKind::App, 6, "open-url", "https://example.org", ""},
       "[   6.000] app open-url https://example.org"},
      {{TraceKind::App, 6, "quit", "", ""}, "[   6.000] app quit"},
      {{TraceKind::Log, 1234.5, "", "late", "info"}, "[1234.500] log late"},
  };
  // Stamp and text are compared together, so the rows also cover rounding (0.0166 to 0.017) and a
  // four-digit time that fills the padding.
  for (const Case& c : cases) {
    EXPECT_EQ(TraceFormatter::Line(c.event.time, TraceFormatter::EventText(c.event)), c.line);
  }
}

TEST(TraceFormatter, ResultLinesLineUpWithTheEventText) {
  EXPECT_EQ(TraceFormatter::Ok("x.scn:12", "expect scene MainUI"),
            "       ok  x.scn:12 expect scene MainUI");
  EXPECT_EQ(TraceFormatter::Fail("x.scn:14", "expect host show_Inter_Ad", "not called"),
            "     FAIL  x.scn:14 expect host show_Inter_Ad: not called");
  // Neither letter occurs in its line's prefix, so find gives the column where the text starts: 11
  // in both lines.
  EXPECT_EQ(TraceFormatter::Ok("f", "c").find('f'), TraceFormatter::Line(0, "c").find('c'));
  EXPECT_EQ(TraceFormatter::Summary(3, 1), "3 passed, 1 failed");
}

}  // namespace
}  // namespace gb::app
