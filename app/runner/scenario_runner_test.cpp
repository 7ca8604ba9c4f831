#include "app/runner/scenario_runner.h"

#include <gtest/gtest.h>


#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/demo/demo_scenes.h"
#include "app/scenario/scenario.h"
#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb::app {
namespace {

// Plays scenario text on the demo scenes with a fresh store.
struct Played {
  RunResult result;
  std::string out;

  bool Has(const std::string& line) const {
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);)
      if (l == line) return true;
    return false;
  }
  std::vector<std::string> Failures() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);)
      if (l.starts_with("     FAIL  ")) lines.push_back(l.substr(11));
    return lines;
  }
};

// Pointer gestures land where the modules place an object; this one places "Pad" and "Goal"
// before any other module is asked.
class FixedPoints : public EngineModule {
 public:
  bool ScreenPointOf(SceneObject& object, Vector2& out) override {
    if (object.name() == "Pad")
      out = {100, 200};
    else if (object.name() == "Goal")
      out = {400, 500};
    else
      return false;
    return true;
  }
};

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { dataDir_ = gb::testing::MakeTempDir("gamebox-runner"); }
  void TearDown() override { std::filesystem::remove_all(dataDir_); }

  Played Play(const std::string& text, bool quiet = false,
              const SceneRegistry* scenes = &DemoScenes(), bool fixedPoints = false) {
    auto parsed = ParseScenario(text, "t.scn");
    if (auto* error = std::get_if<ParseError>(&parsed)) {
      ADD_FAILURE() << error->ToString();
      return {};
    }
    std::ostringstream out;
    RunnerConfig config;
    config.scenes = scenes;
    config.dataDir = dataDir_;
    config.quiet = quiet;
    if (fixedPoints)
      config.adjustModules = [](std::vector<std::unique_ptr<EngineModule>>& modules) {
        modules.insert(modules.begin(), std::make_unique<FixedPoints>());
      };
    ScenarioRunner runner(config, out);
    Played played;
    played.result = runner.Play(std::get<Scenario>(parsed));
    played.out = out.str();
    return played;
  }

  std::string dataDir_;
};

TEST_F(ScenarioRunnerTest, TracesWhatTheAppDidWithTimes) {
  Played p = Play(
      "start\n"
      "run 2.1\n");
  for (const char* line : {
           "[   0.017] scene \"Start\" #0",
           "[   0.017] log Demo start",
           "[   0.017] host get_UI_Type",
           "[   2.033] scene \"Main\" #1",
           "[   2.033] pref launches = 1",
           "[   2.033] saved",
           "[   2.033] host get_Show_Video_Button",
       }) {
    EXPECT_TRUE(p.Has(line)) << line << "\n" << p.out;
  }
  EXPECT_EQ(p.result.passed, 0);
  EXPECT_EQ(p.result.failed, 0);
}

TEST_F(ScenarioRunnerTest, FrameTimeAndHostPolicyComeFromTheSetUp) {
  Played p = Play(
      "frame 0.25\n"
      "host answer get_UI_Type GetUIType 3 after 0.5\n"
      "start\n"
      "run 0.25\n"
      "expect no log \"UI type\"\n"
      "run 0.25\n"
      "expect log \"UI type 3\"\n");
  EXPECT_TRUE(p.Has("[   0.250] scene \"Start\" #0")) << p.out;
  EXPECT_TRUE(p.Has("[   0.750] answer GetUIType \"3\" -> Main Camera")) << p.out;
  EXPECT_EQ(p.result.passed, 2) << p.out;
  EXPECT_EQ(p.result.failed, 0);
}

// Mend: two lines for one call answered it twice, which doubled a self-repeating call's answers
// every frame.
TEST_F(ScenarioRunnerTest, ALaterHostAnswerLineForTheSameCallReplacesTheEarlier) {
  Played p = Play(
      "host answer get_UI_Type GetUIType 3 after 0.5\n"
      "host answer get_UI_Type GetUIType 4 after 0.2\n"
      "start\n"
      "run 1\n"
      "expect log \"UI type 4\"\n"
      "expect no log \"UI type\"\n");
  EXPECT_EQ(p.result.passed, 2) << p.out;
  EXPECT_EQ(p.result.failed, 0);
  EXPECT_TRUE(p.Has("[   0.217] answer GetUIType \"4\" -> Main Camera")) << p.out;
  EXPECT_EQ(p.out.find("answer GetUIType \"3\""), std::string::npos) << p.out;
}

TEST_F(ScenarioRunnerTest, ExpectHostConsumesCallsUpToTheMatch) {
  Played p = Play(
      "start\n"
      "run 2.1\n"
      "expect host get_Show_Video_Button\n"  // passes over get_UI_Type
      "expect host get_UI_Type\n"            // already consumed
      "call DemoMain AddScore 4\n"
      "call DemoMain ShareScore\n"
      "call DemoMain ShareScore\n"
      "expect host share_score \"4\"\n"  // the argument is an int, not a string
      "expect host share_score 5\n"
      "expect host share_score 4\n"
      "expect host share_score\n"  // the second call, any argument
      "expect host share_score\n");
  EXPECT_EQ(p.result.passed, 3) << p.out;
  EXPECT_EQ(p.Failures(), (std::vector<std::string>{
                              "t.scn:4 expect host get_UI_Type: not called (no calls since the "
                              "last match)",
                              "t.scn:8 expect host share_score \"4\": not called (calls since: "
                              "share_score 4, share_score 4)",
                              "t.scn:9 expect host share_score 5: not called (calls since: "
                              "share_score 4, share_score 4)",
                              "t.scn:12 expect host share_score: not called (no calls since the "
                              "last match)",
                          }));
}

TEST_F(ScenarioRunnerTest, ExpectNoHostLooksOnlyAfterTheLastMatch) {
  Played p = Play(
      "start\n"
      "expect no host get_Show_Video_Button\n"
      "expect host get_UI_Type\n"
      "expect no host get_UI_Type\n"  // the matched call is behind the window
      "run 2.1\n"
      "expect no host get_Show_Video_Button\n"
      "expect no host share_score\n");
  EXPECT_EQ(p.result.passed, 4) << p.out;
  EXPECT_EQ(p.Failures(), (std::vector<std::string>{
                              "t.scn:6 expect no host get_Show_Video_Button: called at 2.033: "
                              "get_Show_Video_Button",
                          }));
}

TEST_F(ScenarioRunnerTest, ExpectLogConsumesLinesInOrder) {
  Played p = Play(
      "start\n"
      "run 2.1\n"
      "expect log \"Launch 1\"\n"
      "expect log \"Demo start\"\n"  // logged before the match
      "expect no log \"Demo start\"\n"
      "call DemoMain AddScore 2\n"
      "expect no log \"Score 2\"\n"
      "expect log Score\n");
  EXPECT_EQ(p.result.passed, 3) << p.out;
  EXPECT_EQ(p.Failures(), (std::vector<std::string>{
                              "t.scn:4 expect log \"Demo start\": not logged (no lines since the "
                              "last match)",
                              "t.scn:7 expect no log \"Score 2\": logged at 2.117: \"Score 2\"",
                          }));
}

TEST_F(ScenarioRunnerTest, ExpectationsSayWhatWasSeen) {
  Played p = Play(
      "pref float volume 0.5\n"
      "pref string name Ann\n"
      "start\n"
      "expect scene Main\n"
      "expect pref float volume 0.5\n"
      "expect pref string name Ann\n"
      "expect pref int volume 1\n"
      "expect pref string nickname Bo\n"
      "expect no pref name\n"
      "expect no pref nickname\n"
      "expect active \"Main Camera\" true\n"
      "expect active Nobody false\n"
      "expect active Nobody true\n"
      "run 2.1\n"
      "expect active Canvas/Panel false\n"
      "expect active /Panel false\n"
      "expect active Canvas/Panel true\n"
      "expect text Canvas/Panel Hello\n"
      "expect text Nobody Hello\n");
  EXPECT_EQ(p.result.passed, 7) << p.out;
  EXPECT_EQ(p.Failures(), (std::vector<std::string>{
                              "t.scn:4 expect scene Main: active scene is \"Start\"",
                              "t.scn:7 expect pref int volume 1: stored: float 0.5",
                              "t.scn:8 expect pref string nickname Bo: not stored",
                              "t.scn:9 expect no pref name: stored: string \"Ann\"",
                              "t.scn:13 expect active Nobody true: no such object",
                              "t.scn:17 expect active Canvas/Panel true: inactive",
                              "t.scn:18 expect text Canvas/Panel Hello: no text component",
                              "t.scn:19 expect text Nobody Hello: no object Nobody",
                          }));
}

TEST_F(ScenarioRunnerTest, StepsThatCannotHappenFailWithTheirLine) {
  Played p = Play(
      "start\n"
      "run 2.1\n"
      "call Nope Go\n"
      "call DemoBoot LoadMain\n"
      "call DemoMain Jump\n"
      "call DemoMain AddScore lots\n"
      "send Nobody AddScore 1\n"
      "send Canvas/Panel AddScore 1\n"
      "tap \"Main Camera\"\n"
      "drag \"Main Camera\" to 10,10\n"
      "tap Canvas/Panel\n"
      "send \"Main Camera\" NoSuchMethod\n"  // not required to have a receiver
      "call DemoMain AddScore 1\n"
      "expect pref int score 1\n");
  EXPECT_EQ(p.result.passed, 1) << p.out;
  EXPECT_EQ(p.Failures(),
            (std::vector<std::string>{
                "t.scn:3 call Nope Go: no class named Nope",
                "t.scn:4 call DemoBoot LoadMain: no active component of class DemoBoot",
                "t.scn:5 call DemoMain Jump: DemoMain has no method Jump (it has: "
                "GetValueOfVideoCallback, GetVideoCallback, ShowPanel, OpenPlayground, ShowVideo, AddScore, "
                "ShareScore)",
                "t.scn:6 call DemoMain AddScore lots: DemoMain.AddScore takes int, not string",
                "t.scn:7 send Nobody AddScore 1: no object Nobody",
                "t.scn:8 send Canvas/Panel AddScore 1: Canvas/Panel is inactive",
                "t.scn:9 tap \"Main Camera\": no screen point for Main Camera",
                "t.scn:10 drag \"Main Camera\" to 10,10: no screen point for Main Camera",
                "t.scn:11 tap Canvas/Panel: Canvas/Panel is inactive",
            }));
  EXPECT_EQ(p.result.failed, 9);
}

TEST_F(ScenarioRunnerTest, RestartKeepsWhatWasSavedAndStartsClassValuesOver) {
  Played p = Play(
      "start\n"
      "run 2.1\n"
      "call DemoMain AddScore 3\n"  // saved only by the quit of the restart
      "restart\n"
      "expect scene Start\n"
      "expect pref int score 3\n"
      "run 2.1\n"
      "expect log \"Launch 2, visit 1\"\n"
      "expect pref int launches 2\n");
  EXPECT_EQ(p.result.passed, 4) << p.out;
  EXPECT_EQ(p.result.failed, 0);
  // Time goes on across the restart.
  EXPECT_TRUE(p.Has("[   2.117] restart")) << p.out;
  EXPECT_TRUE(p.Has("[   2.133] scene \"Start\" #0")) << p.out;
}

TEST_F(ScenarioRunnerTest, ExplicitAnswersArriveAtTheNextFrame) {
  Played p = Play(
      "start\n"
      "answer GetUIType 9\n"
      "expect no log \"UI type\"\n"
      "frames 1\n"
      "expect log \"UI type 9\"\n"
      "answer GetUIType 8 to Nobody\n"
      "frames 1\n"
      "expect log \"Host answer GetUIType: no object 'Nobody'\"\n");
  EXPECT_EQ(p.result.passed, 3) << p.out;
  EXPECT_EQ(p.result.failed, 0);
}

TEST_F(ScenarioRunnerTest, QuietPrintsOnlyFailures) {
  Played p = Play(
      "start\n"
      "expect scene Start\n"
      "expect scene Main\n",
      true);
  EXPECT_EQ(p.out, "     FAIL  t.scn:3 expect scene Main: active scene is \"Start\"\n");
  EXPECT_EQ(p.result.passed, 1);
  EXPECT_EQ(p.result.failed, 1);
}

TEST_F(ScenarioRunnerTest, ScreenshotWritesAPngOfTheFrameIntoTheDataFolder) {
  Played p = Play(
      "start\n"
      "screenshot shot.png\n"
      "screenshot missing/x.png\n"
      "screenshot /tmp/outside.png\n"
      "screenshot ../outside.png\n");
  EXPECT_TRUE(p.Has("[   0.017] screenshot shot.png")) << p.out;
  std::ifstream in(dataDir_ + "/shot.png", std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  // A picture that cannot be written, or that would leave the data folder, is a failed step.
  EXPECT_EQ(p.result.failed, 3);
  EXPECT_EQ(p.Failures()[1],
            "t.scn:4 screenshot /tmp/outside.png: the picture must stay inside the data folder (a "
            "relative path)");
  EXPECT_EQ(p.Failures()[2],
            "t.scn:5 screenshot ../outside.png: the picture must stay inside the data folder (a "
            "relative path)");
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::path(dataDir_).parent_path() / "outside.png"));
}

std::vector<std::string> pointerJournal;

// Writes the primary pointer's changes of each frame to the journal.
class PointerProbe : public Component {
  GB_CLASS(PointerProbe, Component)
 public:
  void Update() override {
    const InputState::Pointer* p = Engine::current()->input().primary();
    if (!p) return;
    std::string at = std::to_string(std::lround(p->position.x)) + "," +
                     std::to_string(std::lround(p->position.y));
    std::string frame = "f" + std::to_string(Time::frameCount()) + " ";
    if (p->pressedThisFrame)
      pointerJournal.push_back(frame + "down " + at);
    else if (p->releasedThisFrame)
      pointerJournal.push_back(frame + "up " + at);
    else if (p->moved)
      pointerJournal.push_back(frame + "move " + at);
  }
};
GB_DEFINE_CLASS(PointerProbe) {}

TEST_F(ScenarioRunnerTest, TapAndDragPressMoveAndReleaseOverFrames) {
  SceneRegistry scenes;
  scenes.Register("Board", 0, [] {
    SceneObject::Create("Pad")->AddComponent<PointerProbe>();
    SceneObject::Create("Goal");
  });
  pointerJournal.clear();
  Played p = Play(
      "frame 0.01\n"
      "start\n"
      "tap Pad\n"
      "drag Pad to Goal over 0.03\n"
      "drag Goal to 0,0 over 0\n",
      false, &scenes, true);
  EXPECT_EQ(p.result.failed, 0) << p.out;
  EXPECT_EQ(pointerJournal, (std::vector<std::string>{
                                "f2 down 100,200",
                                "f3 up 100,200",
                                "f4 down 100,200",
                                "f5 move 200,300",
                                "f6 move 300,400",
                                "f7 move 400,500",
                                "f8 up 400,500",
                                "f9 down 400,500",
                                "f10 move 0,0",  // at least one move
                                "f11 up 0,0",
                            }));
}

}  // namespace
}  // namespace gb::app
