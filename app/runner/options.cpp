/*
 * Turns the arguments after the program name into an Options value or one error text, and holds
 * the help text. Parse first looks for a help flag, then takes the first argument as the command,
 * then walks the rest from left to right and stops at the first mistake. Fields of options that
 * were not given stay empty, so the caller can tell them apart and apply its own defaults; the
 * exception is the length of `run`, filled in at the end. Parse prints nothing and touches no
 * files, which leaves messages and exit codes to the caller.
 */
#include "app/runner/options.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "app/runner/host_policy.h"
#include "app/scenario/numbers.h"

namespace gb::app {

namespace {

// Largest --scale accepted, 4 itself included. The number is also typed out in the --scale error
// and in HelpText, so a change here has to be made there too.
constexpr double kMaxScale = 4;

// A frame time: a number or A/B (1/60).
bool ParseFrame(std::string_view s, double& out) {
  double value = 0;
  // A slash makes it a fraction, split at the first one: "1/30" gives 1 and 30, so about 0.0333 s.
  // Without a slash the whole text goes to ReadNumber.
  if (size_t slash = s.find('/'); slash != std::string_view::npos) {
    double num = 0;
    double den = 0;
    // A zero divisor is refused before the division, so "1/0" fails here and does not depend on
    // the range check below.
    if (!ReadNumber(s.substr(0, slash), num) || !ReadNumber(s.substr(slash + 1), den) || den == 0) {
      return false;
    }
    value = num / den;
  } else if (!ReadNumber(s, value)) {
    return false;
  }
  // Written as !(value > 0) and not as value <= 0 because comparisons with NaN are false: this
  // form refuses NaN along with zero and negative numbers. The second test refuses infinity, which
  // a very large quotient can overflow to. With a frame time of zero the app time would stand
  // still.
  if (!(value > 0) || !std::isfinite(value)) return false;
  // Stored only after the checks, so out keeps its old value when the result is false.
  out = value;
  return true;
}

}  // namespace

// After the help scan one index, i, is shared by the loop, the `--` branch and the value lambda,
// so an argument used as a value is not read again as an option or file. An option given twice
// keeps its last value, since the field is overwritten, while files add up in the order given.
std::variant<Options, std::string> Options::Parse(const std::vector<std::string>& args) {
  // The whole list is searched before anything is checked, so `play --bogus -h` shows the help and
  // not an error. The search knows nothing of option values or of `--`: a -h or --help in those
  // places counts as well. Options{} stands for Help, the default command.
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") return Options{};
  }
  // args[0] is read next, so an empty list has to be turned away here.
  if (args.empty()) return std::string("no command given (play, run, window or scenes)");
  Options o;
  // The command has to come first: `--quiet play` fails with the unknown command '--quiet'.
  const std::string& command = args[0];
  if (command == "play") {
    o.command = Command::Play;
  } else if (command == "run") {
    o.command = Command::Run;
  } else if (command == "window") {
    o.command = Command::Window;
  } else if (command == "scenes") {
    o.command = Command::Scenes;
  } else if (command == "help") {
    // o still has its default command, Help. Whatever follows `help` is ignored without a check.
    return o;
  } else {
    return "unknown command '" + command + "' (play, run, window or scenes)";
  }

  for (size_t i = 1; i < args.size(); ++i) {
    // A copy, because the part from the '=' on is cut off below while args stays const.
    std::string arg = args[i];
    // Without two leading dashes it is a file or a mistake. "-q" is an unknown option, as -h is
    // the only short one, while a lone "-" or an empty argument counts as a file name. Commands
    // other than `play` refuse files.
    if (arg.size() < 2 || !arg.starts_with("--")) {
      if (arg.starts_with("-") && arg != "-") return "unknown option '" + arg + "'";
      if (o.command != Command::Play) return "'" + command + "' takes no files ('" + arg + "')";
      o.files.push_back(arg);
      continue;
    }
    // `--` ends the options: in `play -- --odd.scn` the name --odd.scn becomes a file in spite of
    // its dashes. The other commands accept a `--` at the very end, but nothing after it.
    if (arg == "--") {
      if (o.command != Command::Play && i + 1 < args.size())
        return "'" + command + "' takes no files";
      for (++i; i < args.size(); ++i) o.files.push_back(args[i]);
      break;
    }
    // --name VALUE or --name=VALUE
    std::optional<std::string> inlineValue;
    // Split at the first '=' only, so --data-dir=a=b has the value a=b. In `--data-dir=` the value
    // is present but empty, which differs from having none: the next argument is then left alone.
    // From here on arg is the bare name, which the comparisons and messages below rely on.
    if (size_t eq = arg.find('='); eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      arg.resize(eq);
    }
    // The list of scenes knows only which build it lists.
    if (o.command == Command::Scenes && arg != "--demo")
      return "option " + arg + " is not for 'scenes'";
    // The window plays at a fixed 1/60 s and shows what a person sees.
    if (o.command == Command::Window &&
        (arg == "--frame" || arg == "--quiet" || arg == "--demo" || arg == "--screenshot")) {
      // Comes before the value is read, so `window --frame` gets this message even when the value
      // is missing or wrong.
      return "option " + arg + " is not for 'window'";
    }
    // For options without a value. Gives an error text, or nullopt once the field is set.
    // `--quiet=yes` is refused, and so is `--quiet=`, whose inline value is empty but present.
    auto flag = [&](bool& field) -> std::optional<std::string> {
      if (inlineValue) return "option " + arg + " takes no value";
      field = true;
      return std::nullopt;
    };
    // For options with a value: the inline one if present, else the next argument. Taking the next
    // one moves the loop's own i, captured by reference, so the loop carries on behind it. It is
    // taken whatever it looks like: in `--seed -1` the -1 becomes the value and fails as a number,
    // not as an unknown option.
    auto value = [&](std::string& out) -> std::optional<std::string> {
      if (inlineValue) {
        out = *inlineValue;
      } else if (i + 1 < args.size()) {
        out = args[++i];
      } else {
        return "option " + arg + " needs a value";
      }
      return std::nullopt;
    };

    // The branches below share a pattern: fetch the text, check it, and write to o only while
    // error is empty. Checks are skipped once error is set, so an earlier message such as "needs a
    // value" is not replaced by a later one.
    std::optional<std::string> error;
    std::string text;
    if (arg == "--quiet") {
      error = flag(o.quiet);
    } else if (arg == "--demo") {
      error = flag(o.demo);
    } else if (arg == "--screenshot") {
      error = value(text);
      // An empty name is an error, since an empty screenshot in LiveRunConfig means that no
      // picture is wanted.
      if (!error && text.empty()) error = "option --screenshot needs a file";
      if (!error) o.screenshot = text;
    } else if (arg == "--data-dir") {
      error = value(text);
      // `--data-dir=` does not fall back to the default directory; only leaving the option out
      // does that.
      if (!error && text.empty()) error = "option --data-dir needs a directory";
      if (!error) o.dataDir = text;
    } else if (arg == "--seed") {
      error = value(text);
      // Read as an unsigned 64-bit number, so -1 is refused and not wrapped round to a huge seed.
      std::uint64_t seed = 0;
      if (!error && !ReadNumber(text, seed))
        error = "option --seed: '" + text + "' is not an unsigned integer";
      if (!error) o.seed = seed;
    } else if (arg == "--frame") {
      error = value(text);
      double frame = 0;
      // ParseFrame checks form and range together, so "0" and "1/0" share one message.
      if (!error && !ParseFrame(text, frame))
        error = "option --frame: '" + text + "' is not a positive number of seconds";
      if (!error) o.frame = frame;
    } else if (arg == "--seconds") {
      // Refused before its value is looked at. The length of a `play` comes from the scenario's
      // own lines.
      if (o.command == Command::Play)
        return std::string("option --seconds is for 'run' and 'window' only");
      error = value(text);
      double seconds = 0;
      // Zero is accepted here, unlike for --frame and --scale.
      if (!error && (!ReadNumber(text, seconds) || seconds < 0))
        error = "option --seconds: '" + text + "' is not a number of seconds";
      if (!error) o.seconds = seconds;
    } else if (arg == "--scale") {
      if (o.command != Command::Window) return std::string("option --scale is for 'window' only");
      error = value(text);
      double scale = 0;
      // The range is above 0 up to and including kMaxScale: 0.5 and 4 pass, 0 and 5 fail. As in
      // ParseFrame, the negated comparison also turns NaN away.
      if (!error && (!ReadNumber(text, scale) || !(scale > 0) || scale > kMaxScale))
        error = "option --scale: '" + text + "' is not a factor above 0 and up to 4";
      if (!error) o.scale = scale;
    } else {
      // Only long options get this far, as those with one dash were refused above. The message
      // shows the name without its =value.
      return "unknown option '" + arg + "'";
    }
    // Ends the parse at the first bad option, before later arguments can add errors of their own.
    if (error) return *error;
  }
  // Tested after the loop because files may stand behind options: `play --quiet a.scn` is fine,
  // `play --quiet` is not.
  if (o.command == Command::Play && o.files.empty()) return std::string("'play' needs a FILE");
  // Without a length `run` would go on until the app quits by itself. For `window` the field stays
  // empty on purpose, as closing the window ends it. The test is for presence and not for the
  // value, so an explicit --seconds 0 is kept.
  if (o.command == Command::Run && !o.seconds) o.seconds = 10;
  return o;
}

// Two raw string literals with the default host policy between them. That table is built from
// HostPolicy::Defaults(), so it follows the policy by itself; the other defaults and limits are
// typed by hand and have to be changed along with the code. In a raw literal \n and \" are shown
// as typed, and a closing parenthesis followed directly by a double quote would end the text
// early. The tests search the result for exact snippets, column spacing included.
std::string Options::HelpText() {
  return R"(gamebox: the games with a simulated host, driven by scenario files.

Usage:
  gamebox play [OPTIONS] FILE...   play scenario files, print the trace, check the expectations
  gamebox run [OPTIONS]            start the app with the default host policy, print the trace
  gamebox window [OPTIONS]         the same in a window, played by hand (see below)
  gamebox scenes [--demo]          the build: INDEX NAME GAME, one scene a line
  gamebox --help                   this text

Options:
  --data-dir DIR  where the preferences are stored. play: default a fresh temporary folder per
                  FILE, removed afterwards; with several FILEs and --data-dir, FILE number N
                  uses DIR/N. run and window: default $XDG_DATA_HOME/gamebox, else
                  ~/.local/share/gamebox.
  --seed N        random seed (default 1); a scenario's own `seed` line wins.
  --frame DT      seconds per frame, a number or A/B (default 1/60); a scenario's own `frame`
                  line wins.
  --seconds S     run and window: seconds of app time to run, then quit (saving). run:
                  default 10; window: until the window is closed.
  --scale F       window only: the window is F times the 1080 x 1920 screen (up to 4);
                  default: as large as fits the display.
  --quiet         print only FAIL lines and the summary.
  --demo          use the bundled engine demo scenes ("Start", "Main") even when game scenes
                  are linked in (without game scenes the demo scenes are used anyway).
  --screenshot F  write a PNG of the final frame to F (with several FILEs: F-1.png, F-2.png,
                  ...); a picture that cannot be written counts as a failure.

Each FILE plays in its own fresh app run. After the last line of a FILE the app quits, saving
its preferences.

Trace (stdout), one line per event; TIME is seconds since the FILE's start, with 3 decimals,
counting on across `restart`:
  == FILE                                   a FILE begins
  [    TIME] scene "NAME" #INDEX            a scene became active
  [    TIME] host CALL [ARG]                the app called the host (ARG: 12 or "text")
  [    TIME] answer METHOD "VALUE" -> OBJ   the host's answer was delivered to OBJ
  [    TIME] pref KEY = VALUE               a preference was written (strings quoted)
  [    TIME] pref KEY deleted               (every key: "pref (all) deleted")
  [    TIME] saved                          the preference store was saved
  [    TIME] log TEXT                       a debug log line (warnings and errors:
                                            "log warning: TEXT", "log error: TEXT")
  [    TIME] audio WHAT "CLIP" on OBJECT    a sound played, stopped, ...
  [    TIME] app REQUEST [DETAIL]           quit, open-url, vibrate, never-sleep
  [    TIME] restart                        the scenario restarted the app
  [    TIME] kill                           the scenario killed the app
  [    TIME] pause on|off                   the scenario paused or resumed the app
  [    TIME] clock YYYY-MM-DD HH:MM:SS      the scenario moved the app's clock on
  [    TIME] screenshot FILE               a picture of the frame was written to FILE
         ok  FILE:LINE COMMAND              an expectation held
       FAIL  FILE:LINE COMMAND: REASON      an expectation or a step failed; REASON says what
                                            was expected and what was seen
  N passed, N failed                        the last line: expectations held / failed (a
                                            failed step counts as failed)
Line breaks inside a text are written as \n. After the run `play` writes on standard error
`played S s of game time in W s (R× real time)`: the app time of every FILE against the wall clock.

Default host policy of `run` (host call -> answer sent to the main camera):
)" + HostPolicy::Describe(HostPolicy::Defaults(), "  ") +
         R"(
In `play` only the scenario's `host answer` lines answer; other calls get no answer.
`host answer CALL METHOD VALUE [after S] [to O]`: each later CALL is answered with METHOD(VALUE)
S seconds after it (default 0) at O (default the main camera). A second line for the same CALL
replaces the first. An answer arrives at the earliest in the frame after its call, so an answer
that makes the app call again is answered once per frame.

Scenario files: set-up lines, then `start`, then run lines and expectations; `#` starts a
comment. Words with blanks are quoted ("a b"; \" \\ and \n inside quotes).

Set-up lines:
  seed N | frame DT | pref int|float|string KEY VALUE | host answer ... (above)
  screen W H                  the screen size in pixels (default 1080 x 1920)
  clock YYYY-MM-DD HH:MM:SS   the date and time the app reads at its start (local time = UTC;
                              default 2026-01-01 00:00:00); it advances with the frames' unscaled
                              time. `run` and `window` read the machine's clock instead.

Run lines:
  start                       the scene with build index 0, one frame (`pref` values of the
                              set-up are stored just before; they are not traced)
  run S | frames N            round(S / DT) frames | N frames
  answer METHOD VALUE [to O]  a host answer, delivered at the next frame
  call CLASS METHOD [ARG...]  the named method of the first active component of CLASS
  send OBJECT METHOD [ARG...] a named message; a missing receiver is no failure
  load SCENE                  the scene loaded by name as a game loads it, one frame; fails when
                              the build has no such scene (`gamebox scenes` lists the build)
  clock +N days | clock +S    moves the app's clock on (no frame runs)
  tap O|X,Y                   press on the object's screen point (or the point), frame,
                              release, frame
  drag O|X,Y to O|X,Y [over S] [hold H]
                              press, frame, one move per frame along the line for S (default
                              0.3) seconds, then the finger still until H seconds after the last
                              move (default one frame), release, frame
  hold O|X,Y for S            press, frame, the finger still, release S seconds after the press
                              (at least one frame), frame
  press O|X,Y [finger N]      queue a press of finger N (0-9, default 0); no frame runs, so
                              several fingers act in the same frame (run frames after them)
  move X,Y [finger N]         queue a move of a pressed finger
  release [finger N]          queue the release of a pressed finger where it is
  key KEY                     KEY down, frame, up, frame; KEY: back (the back key: Escape),
                              Escape, Space, Return, Backspace or a letter A-Z
  focus lost|gained           one frame
  pause on|off                the application pause: every component hears
                              OnApplicationPause(true|false) at once; `on` saves the store;
                              no frame runs
  kill                        the app dies at once: nothing quits, nothing is saved; until
                              `restart` only the expectations of the trace (host, log, audio,
                              app, saved, loaded) can be checked
  restart                     quit (saving; nothing after a kill), then a new app on the store as
                              the disk holds it: start again; the clock goes on
  screenshot FILE             a PNG of the current frame (what the screen shows), FILE a
                              relative path inside the data folder
ARG is read as the method's parameter takes it: an int 12, a float 0.5 (or 12, or float:0.5),
a bool true|false, a text (a quoted word, with \n for a line break, or any plain word), an
object @PATH (@camera: the main camera's object). A wrong number or type of ARGs fails the
step saying what the method takes. OBJECT (O) is a name or a path A/B (/A/B: from a root);
the word `camera` names the main camera's object (the first active object tagged MainCamera).
A step that cannot happen (no such component, method, object, scene, finger or screen point)
fails with its line.

Expectations (each prints an ok or FAIL line):
  expect scene NAME           the active scene
  expect host CALL [ARG]      the app made that host call (ARG: 12 or a text)
  expect no host CALL [ARG]
  expect audio WHAT CLIP [on O]
                              a sound event as the trace shows it (WHAT: play, one-shot, stop,
                              pause, ...; O matches the end of the source's object path)
  expect no audio WHAT CLIP
  expect app REQUEST [DETAIL] an app request (quit, open-url URL, vibrate, never-sleep ...)
  expect saved                the preference store was saved
  expect loaded SCENE         that scene became active
  expect log TEXT             a log line containing TEXT
  expect no log TEXT
  expect pref int|float|string KEY VALUE | expect no pref KEY
  expect active O true|false  (inactive objects are found too)
  expect text O TEXT          the object's Text or TextMesh
  expect field [O] CLASS FIELD VALUE [within E]
                              a value that CLASS registers in its table (GB_FIELD): of the first
                              active component of CLASS, of O's component, or class-wide.
                              Compared as its type: ints exactly, floats within 1e-4 (or E),
                              texts exactly, bools true|false, vectors X,Y / X,Y,Z within 1e-4
                              (or E), int lists 1,0,1 ("" for none; a colour is the list
                              of its bytes, 255,0,0,255)
  expect pixel X,Y R,G,B[,A] [within N]
                              the current frame's pixel (origin bottom-left; channels 0-255,
                              each within N, default 0; alpha only when given)
  expect texel O X,Y R,G,B,A [within N]
                              a texel (row 0 at the bottom) of the uploaded texture O shows: its
                              raw image's, else its renderer's main texture
`expect host`, `expect log`, `expect audio`, `expect app`, `expect saved` and `expect loaded`
each consume the events of their kind up to their match; `expect no host`, `expect no log` and
`expect no audio` look at what came after the last match of their kind.

`run` prints the trace only (TIME: seconds since the app started) and exits with 0.

`window` (SDL2) shows the screen at 60 frames a second of 1/60 s each and prints the trace
of `run` as it happens. The left mouse button and touches are fingers; Escape or Backspace is
the back key (the game sees the Escape key, and the host sends GameExit to the main camera, as
a phone's host does on its back key); F12 writes DATA-DIR/screenshot-N.png; leaving or entering
the window is a focus change; closing the window quits (saving). Sounds are shown at the bottom for a second;
the title shows the active scene. Without a display (DISPLAY or WAYLAND_DISPLAY unset, and no
SDL_VIDEODRIVER chosen) it says so and exits with 2.

Exit status: 0 every expectation held, 1 some failed, 2 a malformed FILE (reported as
FILE:LINE: REASON on stderr, nothing is played) or a usage error.
)";
}

}  // namespace gb::app
