#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A scenario file drives the app headlessly: set-up lines (seed, frame time, preferences, host
// answers), then `start`, then run lines (waits, input, named calls) and expectations.
//
// Every line becomes a `Command`: its 1-based line number plus a `CommandBody`, a variant of one
// small struct per command in namespace `cmd`; a runner does std::visit over `body` with one
// overload per struct, so a command it forgets to handle fails to compile.
//
// Times are seconds as double (they get accumulated); values that end up in the app (method
// arguments, preferences, screen points) are float like the engine's.
namespace gb::app {

namespace cmd {

// Argument of `call`, `send` and `expect host`: none, `12`, `float:0.5`, or any other word.
// A quoted word is always a string. Same alternatives, same order, as the head of gb::MethodArg.
using Arg = std::variant<std::monostate, int, float, std::string>;
// Value of `pref int|float|string KEY VALUE`.
using PrefValue = std::variant<int, float, std::string>;

struct Point {
  float x = 0;
  float y = 0;
  bool operator==(const Point&) const = default;
};
// Drag target: an object name/path, or an unquoted `X,Y` screen point.
using Target = std::variant<std::string, Point>;

// --- Set-up (before `start`) ---

// seed N
struct Seed {
  std::uint64_t value = 0;
  bool operator==(const Seed&) const = default;
};
// frame DT  (DT > 0, written as a number or as A/B, e.g. 1/60)
struct Frame {
  double seconds = 0;
  bool operator==(const Frame&) const = default;
};
// pref int|float|string KEY VALUE  (the alternative held by `value` is the type)
struct Pref {
  std::string key;
  PrefValue value;
  bool operator==(const Pref&) const = default;
};
// host answer CALL METHOD VALUE [after SECONDS] [to OBJECT]
// When the app makes host call CALL, the host answers by sending METHOD(VALUE), `delay` seconds
// later (none: the runner's default), to `object` (none: the runner's default receiver). A later
// line for the same CALL replaces an earlier one.
struct HostAnswer {
  std::string call;
  std::string method;
  std::string value;
  std::optional<double> delay;
  std::optional<std::string> object;
  bool operator==(const HostAnswer&) const = default;
};

// --- Run (after `start`) ---

// start  (heads Scenario::run)
struct Start {
  bool operator==(const Start&) const = default;
};
// run SECONDS  (>= 0)
struct Run {
  double seconds = 0;
  bool operator==(const Run&) const = default;
};
// frames N  (>= 0)
struct Frames {
  int count = 0;
  bool operator==(const Frames&) const = default;
};
// answer METHOD VALUE [to OBJECT]  (a host answer sent right now)
struct Answer {
  std::string method;
  std::string value;
  std::optional<std::string> object;
  bool operator==(const Answer&) const = default;
};
// call CLASS METHOD [ARG]
struct Call {
  std::string className;
  std::string method;
  Arg arg;
  bool operator==(const Call&) const = default;
};
// send OBJECT METHOD [ARG]
struct Send {
  std::string object;
  std::string method;
  Arg arg;
  bool operator==(const Send&) const = default;
};
// tap OBJECT
struct Tap {
  std::string object;
  bool operator==(const Tap&) const = default;
};
// drag OBJECT to TARGET [over SECONDS]
struct Drag {
  std::string object;
  Target target;
  std::optional<double> duration;
  bool operator==(const Drag&) const = default;
};
// key back
struct KeyBack {
  bool operator==(const KeyBack&) const = default;
};
// focus lost | focus gained
struct Focus {
  bool gained = false;
  bool operator==(const Focus&) const = default;
};
// restart
struct Restart {
  bool operator==(const Restart&) const = default;
};
// screenshot FILE
struct Screenshot {
  std::string file;
  bool operator==(const Screenshot&) const = default;
};

// --- Expectations (run phase) ---

// expect scene NAME
struct ExpectScene {
  std::string name;
  bool operator==(const ExpectScene&) const = default;
};
// expect host CALL [ARG]  (no ARG: any argument matches)
struct ExpectHost {
  std::string call;
  Arg arg;
  bool operator==(const ExpectHost&) const = default;
};
// expect no host CALL [ARG]
struct ExpectNoHost {
  std::string call;
  Arg arg;
  bool operator==(const ExpectNoHost&) const = default;
};
// expect pref int|float|string KEY VALUE
struct ExpectPref {
  std::string key;
  PrefValue value;
  bool operator==(const ExpectPref&) const = default;
};
// expect no pref KEY
struct ExpectNoPref {
  std::string key;
  bool operator==(const ExpectNoPref&) const = default;
};
// expect log TEXT
struct ExpectLog {
  std::string text;
  bool operator==(const ExpectLog&) const = default;
};
// expect no log TEXT
struct ExpectNoLog {
  std::string text;
  bool operator==(const ExpectNoLog&) const = default;
};
// expect active OBJECT true|false
struct ExpectActive {
  std::string object;
  bool active = false;
  bool operator==(const ExpectActive&) const = default;
};
// expect text OBJECT TEXT
struct ExpectText {
  std::string object;
  std::string text;
  bool operator==(const ExpectText&) const = default;
};

}  // namespace cmd

using CommandBody =
    std::variant<cmd::Seed, cmd::Frame, cmd::Pref, cmd::HostAnswer, cmd::Start, cmd::Run,
                 cmd::Frames, cmd::Answer, cmd::Call, cmd::Send, cmd::Tap, cmd::Drag, cmd::KeyBack,
                 cmd::Focus, cmd::Restart, cmd::Screenshot, cmd::ExpectScene, cmd::ExpectHost,
                 cmd::ExpectNoHost, cmd::ExpectPref, cmd::ExpectNoPref, cmd::ExpectLog,
                 cmd::ExpectNoLog, cmd::ExpectActive, cmd::ExpectText>;

struct Command {
  int line = 0;  // 1-based line in the file
  CommandBody body;
  bool operator==(const Command&) const = default;
};

struct Scenario {
  std::string file;
  std::vector<Command> setup;  // seed, frame, pref, host answer
  std::vector<Command> run;    // starts with Start when the file has one; empty otherwise
};

struct ParseError {
  std::string file;
  int line = 0;  // 0: the file itself (cannot read it)
  std::string reason;

  // "file:line: reason"
  std::string ToString() const;
  std::string what() const { return ToString(); }
};

// Returns the scenario or the first error in the text.
std::variant<Scenario, ParseError> ParseScenario(std::string_view text,
                                                 const std::string& fileName);
// Unreadable file: ParseError{path, 0, "cannot read file"}.
std::variant<Scenario, ParseError> LoadScenarioFile(const std::string& path);

// One canonical line for traces, e.g. `tap "Canvas/Play Button"`; parses back to the same command.
std::string ToString(const Command& command);

}  // namespace gb::app
