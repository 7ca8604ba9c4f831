/*
 * Drives the gamebox command line in process: the fixture runs Program::Main on string streams,
 * and the tests compare the exit status and the printed text with what they expect. Scenario files
 * and stores live in a temporary folder that each test gets for itself. The Main helper replaces
 * out_ and err_ at every call, so a check on the output must come before the next call. Two tests
 * run twice on one data folder on purpose, to see the stored launch count go on from 1 to 2.
 */
#include "app/runner/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_list.h"
#include "engine/testing/test_app.h"

namespace gb::app {
namespace {

namespace fs = std::filesystem;

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = gb::testing::MakeTempDir("gamebox-program"); }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& text) {
    std::string path = (fs::path(dir_) / name).string();
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // Main reads it.
    std::ofstream(path) << text;
    return path;
  }
  int Main(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    int status = Program(out, err).Main(args);
    out_ = out.str();
    err_ = err.str();
    return status;
  }
  std::string LastLine() const {
    std::string s = out_;
    if (!s.empty() && s.back() == '\n') s.pop_back();
    // With no newline left, rfind gives npos and npos + 1 wraps to 0, so a single line comes back
    // whole.
    return s.substr(s.rfind('\n') + 1);
  }

  std::string dir_;
  std::string out_;
  std::string err_;
};

TEST_F(ProgramTest, ExitStatusTellsWhetherEveryExpectationHeld) {
  std::string good = Write("good.scn", "start\nexpect scene Start\nrun 2.1\nexpect scene Main\n");
  std::string bad = Write("bad.scn", "start\nexpect scene Main\nexpect log \"Demo start\"\n");

  EXPECT_EQ(Main({"play", "--demo", good}), 0) << out_ << err_;
  EXPECT_EQ(LastLine(), "2 passed, 0 failed");

  EXPECT_EQ(Main({"play", "--demo", bad}), 1) << out_ << err_;
  EXPECT_NE(out_.find("     FAIL  " + bad + ":2 expect scene Main: active scene is \"Start\"\n"),
            std::string::npos)
      << out_;
  EXPECT_EQ(LastLine(), "1 passed, 1 failed");

  // Each file in its own app run and store: both count "Launch 1".
  std::string launch = Write("launch.scn", "start\nrun 2.1\nexpect pref int launches 1\n");
  EXPECT_EQ(Main({"play", "--demo", "--quiet", good, bad, launch, launch}), 1);
  // 2 from good, 1 from bad and 1 from each launch run make 5 passed. --quiet drops the passes and
  // the trace but keeps the failures.
  EXPECT_EQ(out_, "     FAIL  " + bad + ":2 expect scene Main: active scene is \"Start\"\n" +
                      "5 passed, 1 failed\n");
}

TEST_F(ProgramTest, PlayTellsOnStandardErrorHowMuchGameTimeItPlayed) {
  // 2.1 s of running after the first frame, in each of two files.
  std::string good = Write("good.scn", "start\nrun 2.1\nexpect scene Main\n");
  // Each file plays the first frame of 0.1 s and 21 more for the 2.1 s, so 2.2 s, and the two make
  // 4.4 s.
  ASSERT_EQ(Main({"play", "--demo", "--frame", "0.1", good, good}), 0) << out_ << err_;
  EXPECT_TRUE(err_.starts_with("played 4.4 s of game time in ")) << err_;
  EXPECT_TRUE(err_.ends_with("\u00d7 real time)\n")) << err_;
  EXPECT_EQ(out_.find("played"), std::string::npos) << out_;

  EXPECT_EQ(Program::PlayedLine(370, 0.5),
            "played 370.0 s of game time in 0.50 s (740\u00d7 real time)");
}

TEST_F(ProgramTest, MalformedFileGivesFileLineReasonAndPlaysNothing) {
  std::string good = Write("good.scn", "start\nexpect scene Start\n");
  std::string broken = Write("broken.scn", "start\nbogus 1\n");
  // The good file comes first, yet nothing of it is printed: the broken one is found before any
  // play begins.
  EXPECT_EQ(Main({"play", "--demo", good, broken}), 2);
  EXPECT_EQ(err_, broken + ":2: unknown command 'bogus'\n");
  EXPECT_EQ(out_, "");

  std::string missing = (fs::path(dir_) / "missing.scn").string();
  EXPECT_EQ(Main({"play", "--demo", missing}), 2);
  EXPECT_EQ(err_, missing + ":0: cannot read file\n");
}

TEST_F(ProgramTest, UsageErrorsExitWithTwoAndHelpWithZero) {
  EXPECT_EQ(Main({"play"}), 2);
  EXPECT_EQ(err_, "gamebox: 'play' needs a FILE\nTry 'gamebox --help'.\n");
  EXPECT_EQ(Main({"play", "x.scn", "--frame", "-1"}), 2);
  EXPECT_EQ(Main({"--help"}), 0);
  EXPECT_NE(out_.find("gamebox play [OPTIONS] FILE..."), std::string::npos);
}

TEST_F(ProgramTest, DataDirKeepsTheStoreAndGivesEachFileItsOwnFolder) {
  std::string launch = Write("launch.scn", "start\nrun 2.1\nexpect pref int launches 1\n");
  std::string store = (fs::path(dir_) / "store").string();
  EXPECT_EQ(Main({"play", "--demo", "--data-dir", store, launch}), 0) << out_;
  EXPECT_TRUE(fs::exists(fs::path(store) / "prefs.db"));
  // The same folder again: the second launch.
  EXPECT_EQ(Main({"play", "--demo", "--data-dir", store, launch}), 1);
  // The first run stored 1 and this one counted on from it, so the same expectation now fails.
  EXPECT_NE(out_.find("stored: int 2"), std::string::npos) << out_;

  std::string several = (fs::path(dir_) / "several").string();
  // With several files each one plays in a numbered subfolder, so both see a first launch.
  EXPECT_EQ(Main({"play", "--demo", "--data-dir", several, launch, launch}), 0) << out_;
  EXPECT_TRUE(fs::exists(fs::path(several) / "1" / "prefs.db"));
  EXPECT_TRUE(fs::exists(fs::path(several) / "2" / "prefs.db"));
}

TEST_F(ProgramTest, RunAnswersByTheDefaultPolicyAndSavesInTheDataDir) {
  std::string store = (fs::path(dir_) / "user").string();
  EXPECT_EQ(Main({"run", "--demo", "--seconds", "3", "--data-dir", store}), 0) << err_;
  // Each line is searched for by itself, so the order here is not the order of the trace: 2.517
  // stands before 2.233.
  for (const char* line : {
           "[   0.017] host get_UI_Type",
           "[   2.517] answer GetUIType \"2\" -> Main Camera",
           "[   2.233] answer GetValueOfVideoCallback \"1\" -> Main Camera",
           "[   3.000] saved",
       }) {
    EXPECT_NE(out_.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << out_;
  }
  EXPECT_EQ(out_.find("passed"), std::string::npos);
  EXPECT_EQ(Main({"run", "--demo", "--seconds", "3", "--data-dir", store}), 0);
  EXPECT_NE(out_.find("log Launch 2, visit 1\n"), std::string::npos) << out_;
}

TEST_F(ProgramTest, ScenesListsTheBuildWithEachScenesGame) {
  EXPECT_EQ(Main({"scenes", "--demo"}), 0) << err_;
  EXPECT_EQ(out_, "0 Start engine demo\n1 Main engine demo\n2 Playground engine demo\n");

  SceneRegistry games;
  RegisterGameScenes(games);
  std::ostringstream out;
  std::ostringstream err;
  // Main of the fixture passes no games, so this Program is built by hand with the filled
  // registry.
  EXPECT_EQ(Program(out, err, &games).Main({"scenes"}), 0);
  std::string listed = out.str();
  for (const char* line :
       {"0 Loading launcher\n", "1 MainScene pizza\n", "20 HomeScene_wok chinese_food\n",
        "21 TransitionScene_wok chinese_food\n", "60 HomeScene_chef kitchen\n",
        "90 MainMenu arcade\n"}) {
    EXPECT_NE(listed.find(line), std::string::npos) << line << listed;
  }
  // One line per scene, by build index.
  EXPECT_EQ(static_cast<int>(std::count(listed.begin(), listed.end(), '\n')), games.count());
  // find would also accept this text inside "10 Loading launcher", so the start of the list is
  // checked separately.
  EXPECT_TRUE(listed.starts_with("0 Loading launcher\n")) << listed;
}

TEST(ProgramDataDir, FollowsXdgThenHome) {
  EXPECT_EQ(Program::DefaultDataDir("/x/data", "/home/ann"), "/x/data/gamebox");
  // An empty variable counts as unset, just like a null one.
  EXPECT_EQ(Program::DefaultDataDir("", "/home/ann"), "/home/ann/.local/share/gamebox");
  EXPECT_EQ(Program::DefaultDataDir(nullptr, "/home/ann"), "/home/ann/.local/share/gamebox");
  EXPECT_EQ(Program::DefaultDataDir(nullptr, nullptr), std::nullopt);
}

}  // namespace
}  // namespace gb::app
