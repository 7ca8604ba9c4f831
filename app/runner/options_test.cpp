/*
 * Checks the command line parser through its two possible results, the options or an error text,
 * and samples the help text. Good command lines go through Parsed, which turns an unexpected error
 * into a test failure. Bad ones sit in a table with the exact message expected, so rewording an
 * error means changing its row as well.
 */
#include "app/runner/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gb::app {
namespace {

using Args = std::vector<std::string>;

// Uses ADD_FAILURE because the ASSERT macros work only in functions returning void. After an error
// the caller gets default Options, whose command is Help, and its other expectations still run;
// std::get would throw there.
Options Parsed(const Args& args) {
  auto result = Options::Parse(args);
  if (const std::string* error = std::get_if<std::string>(&result)) {
    ADD_FAILURE() << "unexpected error: " << *error;
    return {};
  }
  return std::get<Options>(result);
}

// Mixes files with options and uses both forms, `--seed 7` and `--frame=1/30`. The files must keep
// their order although options stand between them.
TEST(Options, PlayTakesFilesAndOptionsInAnyOrder) {
  Options o = Parsed({"play", "a.scn", "--quiet", "--seed", "7", "b.scn", "--frame=1/30",
                      "--data-dir", "/tmp/x", "--demo"});
  EXPECT_EQ(o.command, Options::Command::Play);
  EXPECT_EQ(o.files, (std::vector<std::string>{"a.scn", "b.scn"}));
  EXPECT_TRUE(o.quiet);
  EXPECT_TRUE(o.demo);
  EXPECT_EQ(o.seed, 7u);
  // Stops the test if frame is empty, since the next line dereferences it.
  ASSERT_TRUE(o.frame);
  EXPECT_DOUBLE_EQ(*o.frame, 1.0 / 30.0);
  EXPECT_EQ(o.dataDir, "/tmp/x");
}

// Seed, frame and data directory must stay empty when not given: the program fills those in later,
// and only the 10 seconds are set by the parser.
TEST(Options, RunDefaultsToTenSecondsAndNoDataDir) {
  Options o = Parsed({"run"});
  EXPECT_EQ(o.command, Options::Command::Run);
  EXPECT_EQ(o.seconds, 10.0);
  EXPECT_FALSE(o.dataDir);
  EXPECT_FALSE(o.seed);
  EXPECT_FALSE(o.frame);
  EXPECT_EQ(Parsed({"run", "--seconds", "2.5"}).seconds, 2.5);
}

// Unlike `run`, no length is filled in here, because an empty one means that the window stays open
// until it is closed.
TEST(Options, WindowRunsUntilClosedAndTakesAScale) {
  Options o = Parsed({"window"});
  EXPECT_EQ(o.command, Options::Command::Window);
  EXPECT_FALSE(o.seconds);
  EXPECT_FALSE(o.scale);
  o = Parsed({"window", "--scale", "0.5", "--seconds=4", "--seed", "3", "--data-dir", "/tmp/w"});
  EXPECT_EQ(o.scale, 0.5);
  EXPECT_EQ(o.seconds, 4.0);
  EXPECT_EQ(o.seed, 3u);
  EXPECT_EQ(o.dataDir, "/tmp/w");
}

// The second case also has an unknown option, which must not win over the -h behind it. The last
// argument labels a failing case.
TEST(Options, HelpWinsAnywhere) {
  for (const Args& args : {Args{"--help"}, Args{"play", "--bogus", "-h"}, Args{"help"}}) {
    EXPECT_EQ(Parsed(args).command, Options::Command::Help) << args.back();
  }
}

// Each row holds one mistake. Rows such as `--seed -1` also fix that an argument starting with a
// dash is taken as the value.
TEST(Options, ErrorsSayWhatIsWrong) {
  struct Case {
    Args args;
    std::string error;
  };
  const Case cases[] = {
      {{}, "no command given (play, run, window or scenes)"},
      {{"jump"}, "unknown command 'jump' (play, run, window or scenes)"},
      {{"play"}, "'play' needs a FILE"},
      {{"play", "--quiet"}, "'play' needs a FILE"},
      {{"play", "a.scn", "--loud"}, "unknown option '--loud'"},
      {{"play", "a.scn", "-q"}, "unknown option '-q'"},
      {{"play", "a.scn", "--seed"}, "option --seed needs a value"},
      {{"play", "a.scn", "--seed", "-1"}, "option --seed: '-1' is not an unsigned integer"},
      {{"play", "a.scn", "--seed", "x"}, "option --seed: 'x' is not an unsigned integer"},
      {{"play", "a.scn", "--frame", "0"},
       "option --frame: '0' is not a positive number of seconds"},
      {{"play", "a.scn", "--frame", "1/0"},
       "option --frame: '1/0' is not a positive number of seconds"},
      {{"play", "a.scn", "--data-dir="}, "option --data-dir needs a directory"},
      {{"play", "a.scn", "--quiet=yes"}, "option --quiet takes no value"},
      {{"play", "a.scn", "--seconds", "3"}, "option --seconds is for 'run' and 'window' only"},
      {{"run", "a.scn"}, "'run' takes no files ('a.scn')"},
      {{"run", "--seconds", "-2"}, "option --seconds: '-2' is not a number of seconds"},
      {{"run", "--scale", "2"}, "option --scale is for 'window' only"},
      {{"window", "--scale", "0"}, "option --scale: '0' is not a factor above 0 and up to 4"},
      {{"window", "--scale", "5"}, "option --scale: '5' is not a factor above 0 and up to 4"},
      {{"window", "a.scn"}, "'window' takes no files ('a.scn')"},
      {{"window", "--frame", "1/30"}, "option --frame is not for 'window'"},
      {{"window", "--screenshot=a.png"}, "option --screenshot is not for 'window'"},
      {{"scenes", "a.scn"}, "'scenes' takes no files ('a.scn')"},
      {{"scenes", "--seed", "2"}, "option --seed is not for 'scenes'"},
  };
  for (const Case& c : cases) {
    auto result = Options::Parse(c.args);
    const std::string* error = std::get_if<std::string>(&result);
    // Must stop here when parsing succeeded, because error is then null and is dereferenced below.
    // The expected text tells which row it was.
    ASSERT_TRUE(error) << c.error;
    EXPECT_EQ(*error, c.error);
  }
}

// The two policy rows are matched with their padding, so a new column width in
// HostPolicy::Describe shows up here too.
TEST(Options, HelpDocumentsOptionsTraceAndDefaultPolicy) {
  std::string help = Options::HelpText();
  for (const char* needle :
       {"--data-dir DIR", "--seed N", "--frame DT", "--seconds S", "--scale F", "--quiet", "--demo",
        "gamebox window [OPTIONS]", "F12", "XDG_DATA_HOME", "N passed, N failed", "FAIL  FILE:LINE",
        "scene \"NAME\" #INDEX", "get_UI_Type           -> GetUIType \"2\" after 2.5 s",
        "show_Cm_Dialog        -> GetCmCallback \"true\" after 1 s",
        "A second line for the same CALL", "replaces the first", "answered once per frame"}) {
    EXPECT_NE(help.find(needle), std::string::npos) << needle;
  }
}

}  // namespace
}  // namespace gb::app
