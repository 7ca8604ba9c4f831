#include "app/scenario/scenario.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>

namespace gb::app {
namespace {

using namespace cmd;

std::string Describe(const std::variant<Scenario, ParseError>& result) {
  if (const ParseError* e = std::get_if<ParseError>(&result)) return "error " + e->ToString();
  const Scenario& s = std::get<Scenario>(result);
  std::string out;
  for (const Command& c : s.setup)
    out += "setup " + std::to_string(c.line) + ": " + ToString(c) + "\n";
  for (const Command& c : s.run) out += "run " + std::to_string(c.line) + ": " + ToString(c) + "\n";
  return out;
}

Scenario MustParse(const std::string& text) {
  auto result = ParseScenario(text, "t.scn");
  if (const ParseError* e = std::get_if<ParseError>(&result)) {
    ADD_FAILURE() << "unexpected " << e->ToString() << "\nin:\n" << text;
    return {};
  }
  return std::get<Scenario>(std::move(result));
}

struct GoodCase {
  std::string line;
  CommandBody want;
  std::string canonical;
};

bool IsSetup(const CommandBody& body) {
  return std::holds_alternative<Seed>(body) || std::holds_alternative<Frame>(body) ||
         std::holds_alternative<Pref>(body) || std::holds_alternative<HostAnswer>(body);
}

// Parses one line in the phase it belongs to; returns it, or nullopt after reporting a failure.
std::optional<Command> ParseOne(const std::string& line, bool setup) {
  Scenario s = MustParse(setup ? line : "start\n" + line);
  std::vector<Command>& list = setup ? s.setup : s.run;
  size_t want = setup ? 1 : 2;
  if (list.size() != want || (setup && !s.run.empty())) {
    ADD_FAILURE() << "expected one command from: " << line << "\n" << Describe(s);
    return std::nullopt;
  }
  return list.back();
}

TEST(ScenarioParse, GoodLines) {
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
      {"run 2.5", cmd::Run{2.5}, "run 2.5"},
      {"run 0", cmd::Run{0}, "run 0"},
      {"frames 10", Frames{10}, "frames 10"},
      {"answer OnAdDone ok", Answer{"OnAdDone", "ok", {}}, "answer OnAdDone ok"},
      {"answer OnAdDone \"not ok\" to \"Ad Manager\"", Answer{"OnAdDone", "not ok", "Ad Manager"},
       "answer OnAdDone \"not ok\" to \"Ad Manager\""},
      {"call Game Reset", Call{"Game", "Reset", {}}, "call Game Reset"},
      {"call Game SetLevel 12", Call{"Game", "SetLevel", 12}, "call Game SetLevel 12"},
      {"call Game SetLevel -3", Call{"Game", "SetLevel", -3}, "call Game SetLevel -3"},
      {"call Game SetSpeed float:0.5", Call{"Game", "SetSpeed", 0.5f},
       "call Game SetSpeed float:0.5"},
      {"call Game SetSpeed float:2", Call{"Game", "SetSpeed", 2.0f}, "call Game SetSpeed float:2"},
      // Quoted is a string, whatever it looks like; the canonical text keeps the quotes.
      {"call Game SetName \"12\"", Call{"Game", "SetName", std::string("12")},
       "call Game SetName \"12\""},
      {"call Game SetName \"float:1\"", Call{"Game", "SetName", std::string("float:1")},
       "call Game SetName \"float:1\""},
      {"call Game SetName pizza", Call{"Game", "SetName", std::string("pizza")},
       "call Game SetName pizza"},
      {"call Game SetName 1.5", Call{"Game", "SetName", std::string("1.5")},
       "call Game SetName 1.5"},
      {"call Game SetName -", Call{"Game", "SetName", std::string("-")}, "call Game SetName -"},
      {"call Game SetName \"\"", Call{"Game", "SetName", std::string()}, "call Game SetName \"\""},
      {"send Canvas/Board Place 3", Send{"Canvas/Board", "Place", 3}, "send Canvas/Board Place 3"},
      {"send \"Canvas/Play Button\" Press \"a b\"",
       Send{"Canvas/Play Button", "Press", std::string("a b")},
       "send \"Canvas/Play Button\" Press \"a b\""},
      {"tap \"Canvas/Play Button\"", Tap{"Canvas/Play Button"}, "tap \"Canvas/Play Button\""},
      {"tap Canvas/Play", Tap{"Canvas/Play"}, "tap Canvas/Play"},
      {"drag Sticker to Plate", Drag{"Sticker", std::string("Plate"), {}}, "drag Sticker to Plate"},
      {"drag Sticker to 540,960 over 0.5", Drag{"Sticker", Point{540, 960}, 0.5},
       "drag Sticker to 540,960 over 0.5"},
      {"drag Sticker to -1.5,2e1", Drag{"Sticker", Point{-1.5f, 20}, {}},
       "drag Sticker to -1.5,20"},
      {"drag Sticker to \"540,960\"", Drag{"Sticker", std::string("540,960"), {}},
       "drag Sticker to \"540,960\""},
      {"drag Sticker to 540,abc", Drag{"Sticker", std::string("540,abc"), {}},
       "drag Sticker to 540,abc"},
      {"key back", KeyBack{}, "key back"},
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
    SCOPED_TRACE(c.line);
    bool setup = IsSetup(c.want);
    std::optional<Command> got = ParseOne(c.line, setup);
    if (!got) continue;
    EXPECT_EQ(got->line, setup ? 1 : 2);
    EXPECT_TRUE(got->body == c.want) << "got " << ToString(*got);
    EXPECT_EQ(ToString(*got), c.canonical);
    // The canonical line reads back to the same command.
    std::optional<Command> again = ParseOne(c.canonical, setup);
    if (again) {
      EXPECT_TRUE(again->body == c.want) << "reparsed " << ToString(*again);
    }
  }
}

TEST(ScenarioParse, BadLines) {
  // Lines are run lines unless a case says otherwise ("start\n" is prepended, so line 2).
  struct BadCase {
    std::string text;
    std::string want;
  };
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
      {"tap", "t.scn:2: 'tap' needs OBJECT"},
      {"tap \"Play", "t.scn:2: unterminated quote"},
      {"tap \"Play\\\"", "t.scn:2: unterminated quote"},
      {"tap \"Play\\", "t.scn:2: unterminated quote"},
      {"tap \"a\\nb\"", "t.scn:2: unknown escape '\\n'"},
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
      {"call Game Set 1 2", "t.scn:2: unexpected argument '2'"},
      {"call Game Set float:abc", "t.scn:2: 'call': 'float:abc' is not a number"},
      {"call Game Set float:", "t.scn:2: 'call': 'float:' is not a number"},
      {"call Game Set 99999999999", "t.scn:2: 'call': '99999999999' is out of range"},
      {"send Board", "t.scn:2: 'send' needs OBJECT METHOD"},
      {"drag Sticker", "t.scn:2: 'drag' needs OBJECT to TARGET"},
      {"drag Sticker into Plate", "t.scn:2: 'drag': 'into' should be 'to'"},
      {"drag Sticker to Plate over", "t.scn:2: 'drag': 'over' needs SECONDS"},
      {"drag Sticker to Plate over x", "t.scn:2: 'drag': 'x' is not a number"},
      {"drag Sticker to Plate over 1 over 2", "t.scn:2: 'drag': 'over' given twice"},
      {"drag Sticker to 540, 960", "t.scn:2: unexpected argument '960'"},
      {"key", "t.scn:2: 'key' needs back"},
      {"key home", "t.scn:2: 'key' takes back"},
      {"focus", "t.scn:2: 'focus' needs lost or gained"},
      {"focus Lost", "t.scn:2: 'focus' takes lost or gained"},
      {"screenshot", "t.scn:2: 'screenshot' needs FILE"},
      {"expect", "t.scn:2: 'expect' needs scene, host, no, pref, log, active or text"},
      {"expect scenes Menu", "t.scn:2: 'expect' takes scene, host, no, pref, log, active or text"},
      {"expect scene", "t.scn:2: 'expect scene' needs NAME"},
      {"expect scene Main Menu", "t.scn:2: unexpected argument 'Menu'"},
      {"expect host", "t.scn:2: 'expect host' needs CALL [ARG]"},
      {"expect no scene Menu", "t.scn:2: 'expect no' takes host, pref or log"},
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
      {"expect scene Menu", "t.scn:1: command before start"},
      {"restart", "t.scn:1: command before start"},
      // The first error wins; line numbers count blank and comment lines.
      {"seed 1\n\n# set-up done\nstart\nrun x\ntapp", "t.scn:5: 'run': 'x' is not a number"},
      {"start\r\nrun 1\r\nrun \"1", "t.scn:3: unterminated quote"},
  };
  auto check = [](const std::string& text, const std::string& want) {
    SCOPED_TRACE(text);
    auto result = ParseScenario(text, "t.scn");
    const ParseError* e = std::get_if<ParseError>(&result);
    ASSERT_NE(e, nullptr) << Describe(result);
    EXPECT_EQ(e->ToString(), want);
    EXPECT_EQ(e->what(), want);
  };
  for (const BadCase& c : runCases) check("start\n" + c.text, c.want);
  for (const BadCase& c : fileCases) check(c.text, c.want);
}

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

TEST(ScenarioParse, FilesWithoutRunLines) {
  Scenario empty = MustParse("");
  EXPECT_TRUE(empty.setup.empty());
  EXPECT_TRUE(empty.run.empty());
  Scenario setupOnly = MustParse("seed 3\n# no start yet\n");
  EXPECT_EQ(setupOnly.setup.size(), 1u);
  EXPECT_TRUE(setupOnly.run.empty());
}

TEST(ScenarioLoad, ReadsFileAndReportsUnreadable) {
  const std::string path = testing::TempDir() + "scenario_load_test.scn";
  {
    std::ofstream out(path, std::ios::binary);
    out << "start\nrun 1\nfrobnicate\n";
  }
  auto bad = LoadScenarioFile(path);
  ASSERT_TRUE(std::holds_alternative<ParseError>(bad));
  EXPECT_EQ(std::get<ParseError>(bad).ToString(), path + ":3: unknown command 'frobnicate'");
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "start\ntap Play\n";
  }
  auto good = LoadScenarioFile(path);
  ASSERT_TRUE(std::holds_alternative<Scenario>(good)) << Describe(good);
  EXPECT_EQ(Describe(good), "run 1: start\nrun 2: tap Play\n");
  std::remove(path.c_str());

  const std::string missing = testing::TempDir() + "no_such_dir/none.scn";
  EXPECT_EQ(Describe(LoadScenarioFile(missing)), "error " + missing + ":0: cannot read file");
  const std::string dir = testing::TempDir();
  EXPECT_EQ(Describe(LoadScenarioFile(dir)), "error " + dir + ":0: cannot read file");
}

}  // namespace
}  // namespace gb::app
