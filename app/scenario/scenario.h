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

// Argument of `expect host`: none, `12`, `float:0.5`, or any other word. A quoted word is always
// a string. Same alternatives, same order, as the head of gb::MethodArg.
using Arg = std::variant<std::monostate, int, float, std::string>;
// Value of `pref int|float|string KEY VALUE`.
using PrefValue = std::variant<int, float, std::string>;

struct Point {
  float x = 0;
  float y = 0;
  bool operator==(const Point&) const = default;
};
// Where a pointer acts: an object name/path, or an unquoted `X,Y` screen point.
using Target = std::variant<std::string, Point>;
// An argument of `call` and `send`, or the value of `expect field`, as written: the runner reads
// it as what the method or field takes (12, 0.5, float:0.5, true, "text", @path, 1,2).
struct Value {
  std::string text;
  bool quoted = false;
  bool operator==(const Value&) const = default;
};
// A colour of `expect pixel|texel`, channels 0-255; `hasAlpha` false: alpha is not compared.
struct Rgba {
  int r = 0, g = 0, b = 0, a = 255;
  bool hasAlpha = true;
  bool operator==(const Rgba&) const = default;
};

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

// screen W H  (the screen size in pixels)
struct Screen {
  int width = 0;
  int height = 0;
  bool operator==(const Screen&) const = default;
};
// clock YYYY-MM-DD HH:MM:SS  (the date and time the app reads at its start)
struct Clock {
  int year = 2026, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const Clock&) const = default;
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
// call CLASS METHOD [ARG...]
struct Call {
  std::string className;
  std::string method;
  std::vector<Value> args;
  bool operator==(const Call&) const = default;
};
// send OBJECT METHOD [ARG...]
struct Send {
  std::string object;
  std::string method;
  std::vector<Value> args;
  bool operator==(const Send&) const = default;
};
// load SCENE
struct Load {
  std::string scene;
  bool operator==(const Load&) const = default;
};
// clock +N days | clock +S
struct ClockAdvance {
  double amount = 0;
  bool days = false;
  bool operator==(const ClockAdvance&) const = default;
};
// tap OBJECT|X,Y
struct Tap {
  Target at;
  bool operator==(const Tap&) const = default;
};
// drag OBJECT|X,Y to OBJECT|X,Y [over SECONDS] [hold SECONDS]
struct Drag {
  Target from;
  Target target;
  std::optional<double> duration;
  std::optional<double> hold;
  bool operator==(const Drag&) const = default;
};
// hold OBJECT|X,Y for SECONDS
struct Hold {
  Target at;
  double seconds = 0;
  bool operator==(const Hold&) const = default;
};
// press OBJECT|X,Y [finger N]  (queued; no frame runs)
struct Press {
  Target at;
  int finger = 0;
  bool operator==(const Press&) const = default;
};
// move X,Y [finger N]  (queued)
struct Move {
  Point to;
  int finger = 0;
  bool operator==(const Move&) const = default;
};
// release [finger N]  (queued)
struct Release {
  int finger = 0;
  bool operator==(const Release&) const = default;
};
// key back
struct KeyBack {
  bool operator==(const KeyBack&) const = default;
};
// key KEY  (a key name of the engine's input, e.g. Escape, Space, Return, Q)
struct Key {
  std::string key;
  bool operator==(const Key&) const = default;
};
// pause on|off
struct Pause {
  bool on = false;
  bool operator==(const Pause&) const = default;
};
// kill
struct Kill {
  bool operator==(const Kill&) const = default;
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
// expect audio WHAT CLIP [on OBJECT]
struct ExpectAudio {
  std::string what;
  std::string clip;
  std::optional<std::string> object;
  bool operator==(const ExpectAudio&) const = default;
};
// expect no audio WHAT CLIP
struct ExpectNoAudio {
  std::string what;
  std::string clip;
  bool operator==(const ExpectNoAudio&) const = default;
};
// expect app REQUEST [DETAIL]
struct ExpectApp {
  std::string request;
  std::optional<std::string> detail;
  bool operator==(const ExpectApp&) const = default;
};
// expect saved
struct ExpectSaved {
  bool operator==(const ExpectSaved&) const = default;
};
// expect loaded SCENE
struct ExpectLoaded {
  std::string scene;
  bool operator==(const ExpectLoaded&) const = default;
};
// expect field [OBJECT] CLASS FIELD VALUE [within E]
struct ExpectField {
  std::optional<std::string> object;
  std::string className;
  std::string field;
  Value value;
  std::optional<double> within;
  bool operator==(const ExpectField&) const = default;
};
// expect pixel X,Y R,G,B[,A] [within N]
struct ExpectPixel {
  Point at;
  Rgba color;
  int within = 0;
  bool operator==(const ExpectPixel&) const = default;
};
// expect texel OBJECT X,Y R,G,B,A [within N]
struct ExpectTexel {
  std::string object;
  int x = 0;
  int y = 0;
  Rgba color;
  int within = 0;
  bool operator==(const ExpectTexel&) const = default;
};

}  // namespace cmd

using CommandBody =
    std::variant<cmd::Seed, cmd::Frame, cmd::Pref, cmd::HostAnswer, cmd::Screen, cmd::Clock,
                 cmd::Start, cmd::Run, cmd::Frames, cmd::Answer, cmd::Call, cmd::Send, cmd::Load,
                 cmd::ClockAdvance, cmd::Tap, cmd::Drag, cmd::Hold, cmd::Press, cmd::Move,
                 cmd::Release, cmd::KeyBack, cmd::Key, cmd::Focus, cmd::Pause, cmd::Kill,
                 cmd::Restart, cmd::Screenshot, cmd::ExpectScene, cmd::ExpectHost,
                 cmd::ExpectNoHost, cmd::ExpectPref, cmd::ExpectNoPref, cmd::ExpectLog,
                 cmd::ExpectNoLog, cmd::ExpectActive, cmd::ExpectText, cmd::ExpectAudio,
                 cmd::ExpectNoAudio, cmd::ExpectApp, cmd::ExpectSaved, cmd::ExpectLoaded,
                 cmd::ExpectField, cmd::ExpectPixel, cmd::ExpectTexel>;

struct Command {
  int line = 0;  // 1-based line in the file
  CommandBody body;
  bool operator==(const Command&) const = default;
};

struct Scenario {
  std::string file;
  std::vector<Command> setup;  // seed, frame, pref, host answer, screen, clock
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
