/*
 * Checks that scenario text turns into the right set-up and run command lists, or into one exact
 * error message. Two tables drive most of it: good lines go through ParseOne, which calls
 * MustParse and hands back a single command to compare, print and parse again; bad lines go
 * straight to ParseScenario and have their message compared in full. The line "start" splits a
 * script into its two phases, so the helpers must know which phase a line belongs to before they
 * can build a valid script around it. Whole scripts are flattened to text by Describe and compared
 * in one go. The last test goes through a real temporary file to cover reading and the error for
 * an unreadable path.
 */
#include "app/scenario/scenario.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>

namespace gb::app {
namespace {

using namespace cmd;

// Flattens either outcome into text, so a test can compare a whole result with one string and a
// failure shows every command. A good script gives one line per command, set-up first, such as
// "run 2: tap Play"; an error gives a single line starting with "error ". A plain Scenario can be
// passed too, since it converts to the variant.
std::string Describe(const std::variant<Scenario, ParseError>& result) {
  if (const ParseError* e = std::get_if<ParseError>(&result)) return "error " + e->ToString();
  // The variant has just two alternatives and the error has already returned, so this get finds a
  // Scenario.
  const Scenario& s = std::get<Scenario>(result);
  std::string out;
  // The number printed is the command's line in the script, not its index in the list, so skipped
  // blank and comment lines show up as gaps in the numbers.
  for (const Command& c : s.setup)
    out += "setup " + std::to_string(c.line) + ": " + ToString(c) + "\n";
  for (const Command& c : s.run) out += "run " + std::to_string(c.line) + ": " + ToString(c) + "\n";
  return out;
}

// Parses text that is expected to be valid. The name "t.scn" is what error messages carry and what
// Scenario::file must hold afterwards. On an error it records a failure without stopping the test
// and returns an empty Scenario, so callers must cope with empty lists.
Scenario MustParse(const std::string& text) {
  auto result = ParseScenario(text, "t.scn");
  if (const ParseError* e = std::get_if<ParseError>(&result)) {
    ADD_FAILURE() << "unexpected " << e->ToString() << "\nin:\n" << text;
    return {};
  }
  // Moving the variant makes get yield an rvalue, so the lists are moved out; without the move
  // they would be copied.
  return std::get<Scenario>(std::move(result));
}

struct GoodCase {
  // Script line as a user would type it, without "start"; the test adds that for run commands.
  std::string line;
  // Expected parse result. Both the alternative and its values count: "clock 2025-12-31 23:59:58"
  // must give a Clock, while "clock +3 days" must give a ClockAdvance.
  CommandBody want;
  // Exact text ToString must print for the command. It differs from the input where several
  // spellings mean the same, for example "key q" prints as "key Q".
  std::string canonical;
};

// Tells whether a command belongs before "start", judged by its variant alternative. The list must
// match the parser's own split: a set-up type left out here would be placed after "start" by
// GoodLines and rejected as a set-up command after start. ClockAdvance is absent on purpose of the
// split, because "clock +..." is accepted only as a run command.
bool IsSetup(const CommandBody& body) {
  return std::holds_alternative<Seed>(body) || std::holds_alternative<Frame>(body) ||
         std::holds_alternative<Pref>(body) || std::holds_alternative<HostAnswer>(body) ||
         std::holds_alternative<Screen>(body) || std::holds_alternative<Clock>(body);
}

// Parses one line in the phase it belongs to; returns it, or nullopt after reporting a failure.
std::optional<Command> ParseOne(const std::string& line, bool setup) {
  Scenario s = MustParse(setup ? line : "start\n" + line);
  std::vector<Command>& list = setup ? s.setup : s.run;
  // "start" is itself stored as a run command. For "tap Play" the run list therefore holds start
  // and tap, two entries, while a set-up line gives exactly one entry in the setup list.
  size_t want = setup ? 1 : 2;
  // The size check also catches a failed parse, since MustParse then returns empty lists; that
  // case reports two failures, the parse error and this one. A set-up line must leave the run list
  // empty as well, because no "start" was given.
  if (list.size() != want || (setup && !s.run.empty())) {
    ADD_FAILURE() << "expected one command from: " << line << "\n" << Describe(s);
    return std::nullopt;
  }
  // Copies the command into the optional, which matters because list refers into the local s that
  // goes away on return.
  return list.back();
}

// Takes each line through a full round trip: the text parses to the expected body, the body prints
// as the canonical text, and that text parses to the same body again. A new command needs a row
// here, and an entry in IsSetup if it goes before "start".
TEST(ScenarioParse, GoodLines) {
  // Quotes can change the meaning: tap 540,960 is a point, while tap "540,960" names an object.
  // Options may come in either order but print in a fixed one, so "hold 0.2 over 1" becomes "over
  // 1 hold 0.2". A colour without alpha is stored as 255 with its last flag false, and the
  // canonical text then leaves alpha out. Run is written as cmd::Run because inside a TEST body
  // the plain name would find the member function testing::Test::Run first.
  const std::vector<GoodCase> cases = {
      {"seed 42", Seed{42}, "seed 42"},
      {"seed 18446744073709551615", Seed{std::numeric_limits<std::uint64_t>::max()},
       "seed 18446744073709551615"},
      {"frame 0.02", Frame{0.02}, "frame 0.02"},
      {"frame 1/50", Frame{0.02}, "frame 0.02"},
      {"frame 1/60", Frame{1.0 / 60}, "frame 0.016666666666666666"},
      {"pref int Coins -3", Pref{"Coins", -3}, "pref int Coins -3"},
      {"pref float Volume 0.5", Pref{"Volume", 0.5f}, "pref float Volume 0.5"},
      {"pref string Name \"Ann Lee\"", Pref{"Name", std::string("Ann Lee")},
       "pref string Name \"Ann Lee\""},
      {"pref string Name \"\"", Pref{"Name", std::string()}, "pref string Name \"\""},
      {"pref string Count 12", Pref{"Count", std::string("12")}, "pref string Count 12"},
      {"host answer ShowAd OnAdDone ok", HostAnswer{"ShowAd", "OnAdDone", "ok", {}, {}},
       "host answer ShowAd OnAdDone ok"},
      {"host answer ShowAd OnAdDone ok to Ads after 1.5",
       HostAnswer{"ShowAd", "OnAdDone", "ok", 1.5, "Ads"},
       "host answer ShowAd OnAdDone ok after 1.5 to Ads"},
      {"host answer Buy OnBuy \"\" after 0", HostAnswer{"Buy", "OnBuy", "", 0.0, {}},
       "host answer Buy OnBuy \"\" after 0"},
      {"screen 1920 1080", Screen{1920, 1080}, "screen 1920 1080"},
      {"clock 2025-12-31 23:59:58", Clock{2025, 12, 31, 23, 59, 58}, "clock 2025-12-31 23:59:58"},
      {"run 2.5", cmd::Run{2.5}, "run 2.5"},
      {"run 0", cmd::Run{0}, "run 0"},
      {"frames 10", Frames{10}, "frames 10"},
      {"answer OnAdDone ok", Answer{"OnAdDone", "ok", {}}, "answer OnAdDone ok"},
      {"answer OnAdDone \"not ok\" to \"Ad Manager\"", Answer{"OnAdDone", "not ok", "Ad Manager"},
       "answer OnAdDone \"not ok\" to \"Ad Manager\""},
      {"call Game Reset", Call{"Game", "Reset", {}}, "call Game Reset"},
      {"call Game SetLevel 12", Call{"Game", "SetLevel", {{"12", false}}}, "call Game SetLevel 12"},
      {"call Game SetLevel -3", Call{"Game", "SetLevel", {{"-3", false}}}, "call Game SetLevel -3"},
      {"call Game SetSpeed float:0.5", Call{"Game", "SetSpeed", {{"float:0.5", false}}},
       "call Game SetSpeed float:0.5"},
      {"call Game SetSpeed float:2", Call{"Game", "SetSpeed", {{"float:2", false}}},
       "call Game SetSpeed float:2"},
      // Arguments are kept as written (the runner reads them as the method takes them); the
      // canonical text keeps the quotes.
      {"call Game SetName \"12\"", Call{"Game", "SetName", {{"12", true}}},
       "call Game SetName \"12\""},
      {"call Game SetName \"float:1\"", Call{"Game", "SetName", {{"float:1", true}}},
       "call Game SetName \"float:1\""},
      {"call Game SetName pizza", Call{"Game", "SetName", {{"pizza", false}}},
       "call Game SetName pizza"},
      {"call Game SetName 1.5", Call{"Game", "SetName", {{"1.5", false}}}, "call Game SetName 1.5"},
      {"call Game SetName -", Call{"Game", "SetName", {{"-", false}}}, "call Game SetName -"},
      {"call Game SetName \"\"", Call{"Game", "SetName", {{"", true}}}, "call Game SetName \"\""},
      {"send Canvas/Board Place 3", Send{"Canvas/Board", "Place", {{"3", false}}},
       "send Canvas/Board Place 3"},
      {"send \"Canvas/Play Button\" Press \"a b\"",
       Send{"Canvas/Play Button", "Press", {{"a b", true}}},
       "send \"Canvas/Play Button\" Press \"a b\""},
      {"tap \"Canvas/Play Button\"", Tap{std::string("Canvas/Play Button")},
       "tap \"Canvas/Play Button\""},
      {"tap Canvas/Play", Tap{std::string("Canvas/Play")}, "tap Canvas/Play"},
      {"drag Sticker to Plate", Drag{std::string("Sticker"), std::string("Plate"), {}, {}},
       "drag Sticker to Plate"},
      {"drag Sticker to 540,960 over 0.5", Drag{std::string("Sticker"), Point{540, 960}, 0.5, {}},
       "drag Sticker to 540,960 over 0.5"},
      {"drag Sticker to -1.5,2e1", Drag{std::string("Sticker"), Point{-1.5f, 20}, {}, {}},
       "drag Sticker to -1.5,20"},
      {"drag Sticker to \"540,960\"", Drag{std::string("Sticker"), std::string("540,960"), {}, {}},
       "drag Sticker to \"540,960\""},
      {"drag Sticker to 540,abc", Drag{std::string("Sticker"), std::string("540,abc"), {}, {}},
       "drag Sticker to 540,abc"},
      {"key back", KeyBack{}, "key back"},
      {"key escape", Key{"Escape"}, "key Escape"},
      {"key q", Key{"Q"}, "key Q"},
      {"key Space", Key{"Space"}, "key Space"},
      {"call Board Place 1 0.5 true \"two\\nlines\" @Canvas/Slot",
       Call{"Board",
            "Place",
            {{"1", false},
             {"0.5", false},
             {"true", false},
             {"two\nlines", true},
             {"@Canvas/Slot", false}}},
       "call Board Place 1 0.5 true \"two\\nlines\" @Canvas/Slot"},
      {"send camera Aim @camera 2", Send{"camera", "Aim", {{"@camera", false}, {"2", false}}},
       "send camera Aim @camera 2"},
      {"load HomeScene_wok", Load{"HomeScene_wok"}, "load HomeScene_wok"},
      {"clock +3 days", ClockAdvance{3, true}, "clock +3 days"},
      {"clock +90.5", ClockAdvance{90.5, false}, "clock +90.5"},
      {"tap 540,960", Tap{Point{540, 960}}, "tap 540,960"},
      {"tap \"540,960\"", Tap{std::string("540,960")}, "tap \"540,960\""},
      {"drag 10,20 to Plate over 0.5 hold 1", Drag{Point{10, 20}, std::string("Plate"), 0.5, 1.0},
       "drag 10,20 to Plate over 0.5 hold 1"},
      {"drag Pad to Goal hold 0.2 over 1", Drag{std::string("Pad"), std::string("Goal"), 1.0, 0.2},
       "drag Pad to Goal over 1 hold 0.2"},
      {"hold Button for 1.5", Hold{std::string("Button"), 1.5}, "hold Button for 1.5"},
      {"hold 5,6 for 0", Hold{Point{5, 6}, 0}, "hold 5,6 for 0"},
      {"press Dough", Press{std::string("Dough"), 0}, "press Dough"},
      {"press 1,2 finger 1", Press{Point{1, 2}, 1}, "press 1,2 finger 1"},
      {"move 3,4", Move{Point{3, 4}, 0}, "move 3,4"},
      {"move 3,4 finger 2", Move{Point{3, 4}, 2}, "move 3,4 finger 2"},
      {"release", Release{0}, "release"},
      {"release finger 1", Release{1}, "release finger 1"},
      {"pause on", Pause{true}, "pause on"},
      {"pause off", Pause{false}, "pause off"},
      {"kill", Kill{}, "kill"},
      {"expect audio play ButtonClick", ExpectAudio{"play", "ButtonClick", {}},
       "expect audio play ButtonClick"},
      {"expect audio one-shot \"Eat 2\" on SoundManager_wok/Eat",
       ExpectAudio{"one-shot", "Eat 2", "SoundManager_wok/Eat"},
       "expect audio one-shot \"Eat 2\" on SoundManager_wok/Eat"},
      {"expect no audio play Music", ExpectNoAudio{"play", "Music"}, "expect no audio play Music"},
      {"expect app quit", ExpectApp{"quit", {}}, "expect app quit"},
      {"expect app open-url https://x.example/a", ExpectApp{"open-url", "https://x.example/a"},
       "expect app open-url https://x.example/a"},
      {"expect saved", ExpectSaved{}, "expect saved"},
      {"expect loaded TransitionScene_wok", ExpectLoaded{"TransitionScene_wok"},
       "expect loaded TransitionScene_wok"},
      {"expect field GameTimer TimeLeft 49",
       ExpectField{{}, "GameTimer", "TimeLeft", {"49", false}, {}},
       "expect field GameTimer TimeLeft 49"},
      {"expect field Canvas/Bar ProgressBar value 0.5 within 0.01",
       ExpectField{"Canvas/Bar", "ProgressBar", "value", {"0.5", false}, 0.01},
       "expect field Canvas/Bar ProgressBar value 0.5 within 0.01"},
      {"expect field Menu title \"a b\"", ExpectField{{}, "Menu", "title", {"a b", true}, {}},
       "expect field Menu title \"a b\""},
      {"expect field Menu title \"within\"", ExpectField{{}, "Menu", "title", {"within", true}, {}},
       "expect field Menu title \"within\""},
      {"expect pixel 10,20 255,0,0", ExpectPixel{Point{10, 20}, Rgba{255, 0, 0, 255, false}, 0},
       "expect pixel 10,20 255,0,0"},
      {"expect pixel 10,20 255,0,0,128 within 3",
       ExpectPixel{Point{10, 20}, Rgba{255, 0, 0, 128, true}, 3},
       "expect pixel 10,20 255,0,0,128 within 3"},
      {"expect texel Canvas/Pic 3,4 1,2,3,4",
       ExpectTexel{"Canvas/Pic", 3, 4, Rgba{1, 2, 3, 4, true}, 0},
       "expect texel Canvas/Pic 3,4 1,2,3,4"},
      {"focus lost", Focus{false}, "focus lost"},
      {"focus gained", Focus{true}, "focus gained"},
      {"restart", Restart{}, "restart"},
      {"screenshot shots/menu.png", Screenshot{"shots/menu.png"}, "screenshot shots/menu.png"},
      {"expect scene Menu", ExpectScene{"Menu"}, "expect scene Menu"},
      {"expect host ShowAd", ExpectHost{"ShowAd", {}}, "expect host ShowAd"},
      {"expect host Vibrate 40", ExpectHost{"Vibrate", 40}, "expect host Vibrate 40"},
      {"expect no host ShowAd", ExpectNoHost{"ShowAd", {}}, "expect no host ShowAd"},
      {"expect no host Share \"a b\"", ExpectNoHost{"Share", std::string("a b")},
       "expect no host Share \"a b\""},
      {"expect pref int Coins 5", ExpectPref{"Coins", 5}, "expect pref int Coins 5"},
      {"expect pref float Volume 0.25", ExpectPref{"Volume", 0.25f},
       "expect pref float Volume 0.25"},
      {"expect pref string Name Bo", ExpectPref{"Name", std::string("Bo")},
       "expect pref string Name Bo"},
      {"expect no pref Coins", ExpectNoPref{"Coins"}, "expect no pref Coins"},
      {"expect log \"Level 2 loaded\"", ExpectLog{"Level 2 loaded"},
       "expect log \"Level 2 loaded\""},
      {"expect no log Error", ExpectNoLog{"Error"}, "expect no log Error"},
      {"expect active Canvas/Popup true", ExpectActive{"Canvas/Popup", true},
       "expect active Canvas/Popup true"},
      {"expect active Canvas/Popup false", ExpectActive{"Canvas/Popup", false},
       "expect active Canvas/Popup false"},
      {"expect text Score \"Score: 10\"", ExpectText{"Score", "Score: 10"},
       "expect text Score \"Score: 10\""},
      // Lexing: blanks, tabs, comments, escapes.
      {"  tap\t Play  # the big button", Tap{"Play"}, "tap Play"},
      {"tap Play#comment", Tap{"Play"}, "tap Play"},
      {"expect log \"# not a comment\"", ExpectLog{"# not a comment"},
       "expect log \"# not a comment\""},
      {"expect log \"say \\\"hi\\\" \\\\o/\"", ExpectLog{"say \"hi\" \\o/"},
       "expect log \"say \\\"hi\\\" \\\\o/\""},
      {"expect log \"x\"# after", ExpectLog{"x"}, "expect log x"},
      {"screenshot C:\\shots\\a.png", Screenshot{"C:\\shots\\a.png"},
       "screenshot C:\\shots\\a.png"},
      {"\"tap\" Play", Tap{"Play"}, "tap Play"},
  };
  for (const GoodCase& c : cases) {
    // Adds the script line to every failure raised in this round of the loop, including those
    // reported inside ParseOne and MustParse, which would otherwise not say which row they came
    // from.
    SCOPED_TRACE(c.line);
    bool setup = IsSetup(c.want);
    std::optional<Command> got = ParseOne(c.line, setup);
    // ParseOne has already recorded the failure, so the loop moves on and the remaining rows still
    // run.
    if (!got) continue;
    // The line number follows from how ParseOne builds the script: 1 for a lone set-up line, 2
    // when "start" comes first.
    EXPECT_EQ(got->line, setup ? 1 : 2);
    // Comparison is exact, also for numbers. "frame 1/50" has to give the very same double as
    // 0.02, and 1/60 has to print with enough digits to read back unchanged, hence
    // 0.016666666666666666.
    EXPECT_TRUE(got->body == c.want) << "got " << ToString(*got);
    EXPECT_EQ(ToString(*got), c.canonical);
    // The canonical line reads back to the same command.
    std::optional<Command> again = ParseOne(c.canonical, setup);
    // An empty result here means the canonical text did not parse, which ParseOne has already
    // reported.
    if (again) {
      EXPECT_TRUE(again->body == c.want) << "reparsed " << ToString(*again);
    }
  }
}

// Pins the complete message for each kind of mistake, with file name, line number and wording.
// Changing a message in the parser, even by a word, means changing its row here.
TEST(ScenarioParse, BadLines) {
  // Lines are run lines unless a case says otherwise ("start\n" is prepended, so line 2).
  struct BadCase {
    // Script text to parse. Rows in fileCases hold the whole script, so they can place an error
    // before "start" or spread over several lines.
    std::string text;
    // Complete expected message in the form file:line: text. The line number is the one in the
    // script after any "start" has been added.
    std::string want;
  };
  // Rows that look alike pin different rules. In "540, 960" the blank splits the point, so "540,"
  // is taken as an object name and 960 is left over as an unexpected argument. Unquoted arguments
  // of call are kept as written but still checked: float:abc fails here, while the quoted
  // "float:1" is accepted as plain text in GoodLines. Keywords are case-sensitive, so Tap and True
  // are refused. After "clock +" the message quotes only the part behind the plus sign, 'x' for
  // "+x".
  const std::vector<BadCase> runCases = {
      {"tapp Play", "t.scn:2: unknown command 'tapp'"},
      {"Tap Play", "t.scn:2: unknown command 'Tap'"},
      {"run", "t.scn:2: 'run' needs SECONDS"},
      {"run abc", "t.scn:2: 'run': 'abc' is not a number"},
      {"run -1", "t.scn:2: 'run': '-1' must not be negative"},
      {"run inf", "t.scn:2: 'run': 'inf' is not a number"},
      {"run 1e999", "t.scn:2: 'run': '1e999' is out of range"},
      {"run 1 2", "t.scn:2: unexpected argument '2'"},
      {"frames 1.5", "t.scn:2: 'frames': '1.5' is not an integer"},
      {"frames -2", "t.scn:2: 'frames': '-2' must not be negative"},
      {"frames 99999999999", "t.scn:2: 'frames': '99999999999' is out of range"},
      {"tap", "t.scn:2: 'tap' needs OBJECT or X,Y"},
      {"tap \"Play", "t.scn:2: unterminated quote"},
      {"tap \"Play\\\"", "t.scn:2: unterminated quote"},
      {"tap \"Play\\", "t.scn:2: unterminated quote"},
      {"tap \"a\\tb\"", "t.scn:2: unknown escape '\\t'"},
      {"tap \"a\"b", "t.scn:2: text after closing quote"},
      {"tap a\"b\"", "t.scn:2: unexpected quote after 'a'"},
      {"tap a b", "t.scn:2: unexpected argument 'b'"},
      {"restart now", "t.scn:2: unexpected argument 'now'"},
      {"start", "t.scn:2: 'start' given twice"},
      {"answer OnAd", "t.scn:2: 'answer' needs METHOD VALUE"},
      {"answer OnAd ok to", "t.scn:2: 'answer': 'to' needs OBJECT"},
      {"answer OnAd ok to A to B", "t.scn:2: 'answer': 'to' given twice"},
      {"answer OnAd ok after 1", "t.scn:2: unexpected argument 'after'"},
      {"call Game", "t.scn:2: 'call' needs CLASS METHOD"},
      {"call Game Set 1 @", "t.scn:2: 'call': '@' names no object"},
      {"call Game Set float:abc", "t.scn:2: 'call': 'float:abc' is not a number"},
      {"call Game Set float:", "t.scn:2: 'call': 'float:' is not a number"},
      {"call Game Set 99999999999", "t.scn:2: 'call': '99999999999' is out of range"},
      {"send Board", "t.scn:2: 'send' needs OBJECT METHOD"},
      {"drag Sticker", "t.scn:2: 'drag' needs OBJECT|X,Y to OBJECT|X,Y"},
      {"drag Sticker into Plate", "t.scn:2: 'drag': 'into' should be 'to'"},
      {"drag Sticker to Plate over", "t.scn:2: 'drag': 'over' needs SECONDS"},
      {"drag Sticker to Plate over x", "t.scn:2: 'drag': 'x' is not a number"},
      {"drag Sticker to Plate over 1 over 2", "t.scn:2: 'drag': 'over' given twice"},
      {"drag Sticker to 540, 960", "t.scn:2: unexpected argument '960'"},
      {"key", "t.scn:2: 'key' needs KEY (back, Escape, Space, Return, Backspace or a letter)"},
      {"key home",
       "t.scn:2: 'key': 'home' is no key (back, Escape, Space, Return, Backspace or a letter)"},
      {"focus", "t.scn:2: 'focus' needs lost or gained"},
      {"focus Lost", "t.scn:2: 'focus' takes lost or gained"},
      {"screenshot", "t.scn:2: 'screenshot' needs FILE"},
      {"expect",
       "t.scn:2: 'expect' needs scene, host, no, pref, log, active, text, audio, app, saved, "
       "loaded, field, pixel or texel"},
      {"expect scenes Menu",
       "t.scn:2: 'expect' takes scene, host, no, pref, log, active, text, audio, app, saved, "
       "loaded, field, pixel or texel"},
      {"expect scene", "t.scn:2: 'expect scene' needs NAME"},
      {"expect scene Main Menu", "t.scn:2: unexpected argument 'Menu'"},
      {"expect host", "t.scn:2: 'expect host' needs CALL [ARG]"},
      {"expect no scene Menu", "t.scn:2: 'expect no' takes host, pref, log or audio"},
      {"expect no pref", "t.scn:2: 'expect no pref' needs KEY"},
      {"expect no pref Coins 3", "t.scn:2: unexpected argument '3'"},
      {"expect no log", "t.scn:2: 'expect no log' needs TEXT"},
      {"expect pref bool K true", "t.scn:2: 'expect pref' takes int, float or string"},
      {"expect pref int Coins", "t.scn:2: 'expect pref int' needs KEY VALUE"},
      {"expect pref int Coins x", "t.scn:2: 'expect pref int': 'x' is not an integer"},
      {"expect pref float V x", "t.scn:2: 'expect pref float': 'x' is not a number"},
      {"expect log two words", "t.scn:2: unexpected argument 'words'"},
      {"expect active Popup", "t.scn:2: 'expect active' needs OBJECT true|false"},
      {"expect active Popup yes", "t.scn:2: 'expect active' takes true or false"},
      {"expect active Popup True", "t.scn:2: 'expect active' takes true or false"},
      {"expect text Score", "t.scn:2: 'expect text' needs OBJECT TEXT"},
      {"seed 1", "t.scn:2: set-up command after start"},
      {"pref int Coins 3", "t.scn:2: set-up command after start"},
      {"host answer A B C", "t.scn:2: set-up command after start"},
      {"frame 1/60", "t.scn:2: set-up command after start"},
      {"screen 1080 1920", "t.scn:2: set-up command after start"},
      {"clock 2026-01-01 00:00:00",
       "t.scn:2: 'clock' with a date is a set-up command (after start: clock +N days or +SECONDS)"},
      {"clock +x", "t.scn:2: 'clock': 'x' is not a number"},
      {"clock +-1", "t.scn:2: 'clock': '-1' must not be negative"},
      {"clock +2 weeks", "t.scn:2: 'clock': 'weeks' should be 'days'"},
      {"load", "t.scn:2: 'load' needs SCENE"},
      {"load A B", "t.scn:2: unexpected argument 'B'"},
      {"drag A to B hold", "t.scn:2: 'drag': 'hold' needs SECONDS"},
      {"drag A to B hold -1", "t.scn:2: 'drag': '-1' must not be negative"},
      {"hold A", "t.scn:2: 'hold' needs OBJECT|X,Y for SECONDS"},
      {"hold A during 1", "t.scn:2: 'hold': 'during' should be 'for'"},
      {"hold A for 1 2", "t.scn:2: unexpected argument '2'"},
      {"press", "t.scn:2: 'press' needs OBJECT|X,Y [finger N]"},
      {"press A finger 10", "t.scn:2: 'press': '10' is not a finger 0-9"},
      {"press A finger -1", "t.scn:2: 'press': '-1' must not be negative"},
      {"move A", "t.scn:2: 'move': 'A' is not a point X,Y"},
      {"move \"1,2\"", "t.scn:2: 'move': '1,2' is not a point X,Y"},
      {"release 1", "t.scn:2: unexpected argument '1'"},
      {"release finger x", "t.scn:2: 'release': 'x' is not an integer"},
      {"pause", "t.scn:2: 'pause' needs on or off"},
      {"pause yes", "t.scn:2: 'pause' takes on or off"},
      {"kill now", "t.scn:2: unexpected argument 'now'"},
      {"expect no audio play", "t.scn:2: 'expect no audio' needs WHAT CLIP"},
      {"expect audio play", "t.scn:2: 'expect audio' needs WHAT CLIP [on OBJECT]"},
      {"expect audio play Click at A", "t.scn:2: unexpected argument 'at'"},
      {"expect app", "t.scn:2: 'expect app' needs REQUEST [DETAIL]"},
      {"expect app open-url a b", "t.scn:2: unexpected argument 'b'"},
      {"expect saved now", "t.scn:2: unexpected argument 'now'"},
      {"expect loaded", "t.scn:2: 'expect loaded' needs SCENE"},
      {"expect field Timer TimeLeft",
       "t.scn:2: 'expect field' needs [OBJECT] CLASS FIELD VALUE [within E]"},
      {"expect field A B C D E",
       "t.scn:2: 'expect field' needs [OBJECT] CLASS FIELD VALUE [within E]"},
      {"expect field Timer speed 1 within x", "t.scn:2: 'expect field': 'x' is not a number"},
      {"expect field Timer speed 1 within -1",
       "t.scn:2: 'expect field': '-1' must not be negative"},
      {"expect pixel 1,2", "t.scn:2: 'expect pixel' needs X,Y R,G,B[,A]"},
      {"expect pixel 1,2 255,0",
       "t.scn:2: 'expect pixel': '255,0' is not a colour R,G,B[,A] of 0-255"},
      {"expect pixel 1,2 256,0,0",
       "t.scn:2: 'expect pixel': '256,0,0' is not a colour R,G,B[,A] of 0-255"},
      {"expect pixel 1,2 1,2,3 within 300", "t.scn:2: 'expect pixel': '300' is more than 255"},
      {"expect texel Pic 1,2 1,2,3",
       "t.scn:2: 'expect texel': '1,2,3' is not a colour R,G,B,A of 0-255"},
      {"expect texel Pic 1.5,2 1,2,3,4",
       "t.scn:2: 'expect texel': '1.5,2' is not a texel X,Y of whole numbers from 0"},
      {"expect texel Pic -1,2 1,2,3,4",
       "t.scn:2: 'expect texel': '-1,2' is not a texel X,Y of whole numbers from 0"},
  };
  const std::vector<BadCase> fileCases = {
      {"seed", "t.scn:1: 'seed' needs N"},
      {"seed -1", "t.scn:1: 'seed': '-1' is not an unsigned integer"},
      {"seed 18446744073709551616", "t.scn:1: 'seed': '18446744073709551616' is out of range"},
      {"seed 12x", "t.scn:1: 'seed': '12x' is not an unsigned integer"},
      {"frame 0", "t.scn:1: 'frame': '0' must be positive"},
      {"frame -1/60", "t.scn:1: 'frame': '-1/60' must be positive"},
      {"frame 1/0", "t.scn:1: 'frame': '1/0' divides by zero"},
      {"frame 1/", "t.scn:1: 'frame': '1/' is not a number"},
      {"frame 1/60/2", "t.scn:1: 'frame': '1/60/2' is not a number"},
      {"frame fast", "t.scn:1: 'frame': 'fast' is not a number"},
      {"pref", "t.scn:1: 'pref' needs int, float or string"},
      {"pref bool K true", "t.scn:1: 'pref' takes int, float or string"},
      {"pref int K", "t.scn:1: 'pref int' needs KEY VALUE"},
      {"pref int K 1.5", "t.scn:1: 'pref int': '1.5' is not an integer"},
      {"pref string K a b", "t.scn:1: unexpected argument 'b'"},
      {"host", "t.scn:1: 'host' needs answer"},
      {"host ask A B C", "t.scn:1: 'host' takes answer"},
      {"host answer A B", "t.scn:1: 'host answer' needs CALL METHOD VALUE"},
      {"host answer A B C after", "t.scn:1: 'host answer': 'after' needs SECONDS"},
      {"host answer A B C after -1", "t.scn:1: 'host answer': '-1' must not be negative"},
      {"host answer A B C after 1 to X after 2", "t.scn:1: 'host answer': 'after' given twice"},
      {"host answer A B C to X to Y", "t.scn:1: 'host answer': 'to' given twice"},
      {"host answer A B C later", "t.scn:1: unexpected argument 'later'"},
      {"tap Play", "t.scn:1: command before start"},
      {"screen 0 100", "t.scn:1: 'screen': '0' is not a size of 1 to 16384 pixels"},
      {"screen 100", "t.scn:1: 'screen' needs W H"},
      {"clock 2026-02-30 00:00:00",
       "t.scn:1: 'clock': '2026-02-30 00:00:00' is not a date and time YYYY-MM-DD HH:MM:SS"},
      {"clock 2026-1-1 0:00:00",
       "t.scn:1: 'clock': '2026-1-1 0:00:00' is not a date and time YYYY-MM-DD HH:MM:SS"},
      {"clock 2026-01-01", "t.scn:1: 'clock' needs HH:MM:SS after the date"},
      {"clock +1 days",
       "t.scn:1: 'clock +...' is a run command (before start: clock YYYY-MM-DD HH:MM:SS)"},
      {"expect scene Menu", "t.scn:1: command before start"},
      {"restart", "t.scn:1: command before start"},
      // The first error wins; line numbers count blank and comment lines.
      {"seed 1\n\n# set-up done\nstart\nrun x\ntapp", "t.scn:5: 'run': 'x' is not a number"},
      {"start\r\nrun 1\r\nrun \"1", "t.scn:3: unterminated quote"},
  };
  // Runs one row. Being a lambda that returns void, it may use ASSERT_NE, which on failure leaves
  // only the lambda; the loops below then carry on with the next row.
  auto check = [](const std::string& text, const std::string& want) {
    SCOPED_TRACE(text);
    auto result = ParseScenario(text, "t.scn");
    // The pointer refers into result, so result has to outlive the checks that follow.
    const ParseError* e = std::get_if<ParseError>(&result);
    ASSERT_NE(e, nullptr) << Describe(result);
    EXPECT_EQ(e->ToString(), want);
    // Both ways of getting the text must agree. Comparing with a std::string compares the
    // characters, not pointers.
    EXPECT_EQ(e->what(), want);
  };
  for (const BadCase& c : runCases) check("start\n" + c.text, c.want);
  for (const BadCase& c : fileCases) check(c.text, c.want);
}

// Parses a complete script that mixes the layouts a text editor may produce, and checks both
// phases, their order and the line number of each command.
TEST(ScenarioParse, WholeFile) {
  const std::string text =
      "\xEF\xBB\xBF# Buy coins, then spend them.\n"
      "seed 7\r\n"
      "frame 1/60\n"
      "\n"
      "pref int Coins 0   # fresh install\n"
      "host answer Buy OnBought ok after 0.5 to Shop\n"
      "\t\n"
      "start\n"
      "expect scene Menu\n"
      "tap \"Canvas/Shop Button\"\n"
      "run 1\n"
      "expect host Buy\n"
      "expect pref int Coins 100\n";
  Scenario s = MustParse(text);
  EXPECT_EQ(s.file, "t.scn");
  EXPECT_EQ(Describe(s),
            "setup 2: seed 7\n"
            "setup 3: frame 0.016666666666666666\n"
            "setup 5: pref int Coins 0\n"
            "setup 6: host answer Buy OnBought ok after 0.5 to Shop\n"
            "run 8: start\n"
            "run 9: expect scene Menu\n"
            "run 10: tap \"Canvas/Shop Button\"\n"
            "run 11: run 1\n"
            "run 12: expect host Buy\n"
            "run 13: expect pref int Coins 100\n");
}

// A script without "start" is valid and simply has nothing to run; an empty text is valid too.
// MustParse also returns empty lists after an error, but it records a failure then, so the two
// cases cannot be confused.
TEST(ScenarioParse, FilesWithoutRunLines) {
  Scenario empty = MustParse("");
  EXPECT_TRUE(empty.setup.empty());
  EXPECT_TRUE(empty.run.empty());
  Scenario setupOnly = MustParse("seed 3\n# no start yet\n");
  // The comment line adds no command, so the seed is the only entry.
  EXPECT_EQ(setupOnly.setup.size(), 1u);
  EXPECT_TRUE(setupOnly.run.empty());
}

// Covers what loading adds to parsing: the path takes the place of the file name in messages, and
// a path that cannot be read gives a ParseError of its own.
TEST(ScenarioLoad, ReadsFileAndReportsUnreadable) {
  // The name is appended directly, which relies on TempDir() ending with a path separator.
  const std::string path = testing::TempDir() + "scenario_load_test.scn";
  {
    // Binary mode keeps each \n as one byte on every platform. The inner block closes the stream,
    // and so flushes it, before the loader opens the same path.
    std::ofstream out(path, std::ios::binary);
    out << "start\nrun 1\nfrobnicate\n";
  }
  auto bad = LoadScenarioFile(path);
  // Must be an ASSERT, because the std::get on the next line throws if the variant holds a
  // Scenario.
  ASSERT_TRUE(std::holds_alternative<ParseError>(bad));
  // The wrong command is the third line, so the message starts with the full path followed by :3.
  EXPECT_EQ(std::get<ParseError>(bad).ToString(), path + ":3: unknown command 'frobnicate'");
  {
    // Replaces the earlier content of the same path, so the second load also shows that the file
    // is read afresh.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "start\ntap Play\n";
  }
  auto good = LoadScenarioFile(path);
  // If loading fails, Describe puts the error text into the failure message.
  ASSERT_TRUE(std::holds_alternative<Scenario>(good)) << Describe(good);
  EXPECT_EQ(Describe(good), "run 1: start\nrun 2: tap Play\n");
  std::remove(path.c_str());

  const std::string missing = testing::TempDir() + "no_such_dir/none.scn";
  EXPECT_EQ(Describe(LoadScenarioFile(missing)), "error " + missing + ":0: cannot read file");
  // A directory is a separate case from a missing file: on some systems, Linux among them, it can
  // be opened for reading and only the read itself fails. Checking only that the open succeeded
  // would then make it look like an empty, valid script.
  const std::string dir = testing::TempDir();
  EXPECT_EQ(Describe(LoadScenarioFile(dir)), "error " + dir + ":0: cannot read file");
}

}  // namespace
}  // namespace gb::app
