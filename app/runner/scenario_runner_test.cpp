/*
 * Plays short scenario texts through ScenarioRunner and checks the printed trace, the FAIL lines
 * and the pass and fail counts. A test hands its text to a fixture helper, which parses it, plays
 * it in a temporary data folder and returns the output for comparison. The first tests mostly use
 * the demo scenes. The later ones use small scenes built here, whose probe components log or write
 * to global journals what reaches them. Those journals outlive a single play, so they are cleared
 * before each play that compares them. Expected times and frame numbers follow from the frame
 * length and from how many frames each command plays.
 */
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
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace gb::app {
namespace {

// Plays scenario text on the demo scenes with a fresh store.
struct Played {
  // Failed steps count in `failed` just as failed expectations do, while a step that works adds
  // nothing to `passed`.
  RunResult result;
  std::string out;

  // Compares whole lines, so the time stamp and its padding must match too. Tests that do not care
  // about the time search `out` for a substring instead.
  bool Has(const std::string& line) const {
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);)
      if (l == line) return true;
    return false;
  }
  // Returns the failures in the order they were printed, without the 11 characters of prefix (five
  // spaces, "FAIL", two spaces). Each entry then begins with the scenario's name and line, such as
  // "t.scn:4".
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
  // Answers by object name alone, so the points hold whatever the screen size or camera. Returning
  // false for other names leaves the question to the modules behind this one.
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

// GoogleTest builds a new fixture object for each test, so tests do not see each other's stored
// prefs. Two plays within one test do share the folder.
class ScenarioRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { dataDir_ = gb::testing::MakeTempDir("gamebox-runner"); }
  // The config leaves `temporaryData` false, so the folder is still there after Play and a test
  // can look at the files in it before this removes them.
  void TearDown() override { std::filesystem::remove_all(dataDir_); }

  // Parses and plays `text`, returning the counts and everything printed. `scenes` is passed on as
  // a pointer, so the registry must live until the play is over.
  Played Play(const std::string& text, bool quiet = false,
              const SceneRegistry* scenes = &DemoScenes(), bool fixedPoints = false) {
    // The name given here is what failure lines start with. Lines are counted from 1, so the first
    // line of a scenario text is "t.scn:1".
    auto parsed = ParseScenario(text, "t.scn");
    if (auto* error = std::get_if<ParseError>(&parsed)) {
      // Marks the test as failed without leaving it, so the caller goes on with an empty Played
      // whose counts are both zero.
      ADD_FAILURE() << error->ToString();
      return {};
    }
    // The runner keeps a reference to this stream, so it is declared first and destroyed after the
    // runner.
    std::ostringstream out;
    RunnerConfig config;
    config.scenes = scenes;
    config.dataDir = dataDir_;
    config.quiet = quiet;
    if (fixedPoints)
      config.adjustModules = [](std::vector<std::unique_ptr<EngineModule>>& modules) {
        // Goes to the front because the modules are asked in order: at the end of the list,
        // another module could place "Pad" or "Goal" first.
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

// `start` plays one frame, hence 0.017 (1/60 s). The main scene arrives on frame 122, and 122/60
// gives 2.033.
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
  // Only expectations add to `passed`, and this scenario has none.
  EXPECT_EQ(p.result.passed, 0);
  EXPECT_EQ(p.result.failed, 0);
}

// With frames of 0.25 s the host call happens at 0.25 and its answer is due at 0.25 + 0.5 = 0.75.
// The first `run` ends at 0.5, too early for the log line; the second ends exactly when the answer
// comes.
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
  // The call is made at 0.017, so the second line's answer comes at 0.217. Running on to about
  // 1.017 leaves time for the first line's answer, which would have come near 0.517.
  Played p = Play(
      "host answer get_UI_Type GetUIType 3 after 0.5\n"
      "host answer get_UI_Type GetUIType 4 after 0.2\n"
      "start\n"
      "run 1\n"
      "expect log \"UI type 4\"\n"
      "expect no log \"UI type\"\n");
  // The last expectation looks only past the matched "UI type 4", so it would catch a second
  // answer of either value.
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

// An object that does not exist counts as not active, so `false` passes for Nobody and `true`
// fails with its own reason. Prefs must match in type as well as value, and the failure shows the
// stored type.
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

// The text must sit on the named object itself. "Block" has a child with a text and still fails.
TEST_F(ScenarioRunnerTest, ExpectTextReadsTextsOn3DObjectsToo) {
  SceneRegistry scenes;
  scenes.Register("Track", 0, [] {
    SceneObject* block = SceneObject::Create("Block");
    block->AddComponent<MeshRenderer>();
    SceneObject* count = SceneObject::Create("Count", block);
    count->AddComponent<MeshRenderer>();
    count->AddComponent<TextMesh>()->text = "5";
  });
  Played p = Play(
      "start\n"
      "expect text Block/Count 5\n"
      "expect text Block/Count 4\n"
      "expect text Block 5\n",
      false, &scenes);
  EXPECT_EQ(p.result.passed, 1) << p.out;
  EXPECT_EQ(p.Failures(), (std::vector<std::string>{
                              "t.scn:3 expect text Block/Count 4: text is \"5\"",
                              "t.scn:4 expect text Block 5: no text component",
                          }));
}

// Each bad step fails alone and the scenario goes on to its next line. `call` picks a component by
// class and needs an active one, `send` and the gestures pick an object, and each reports the
// first thing it could not find or fit.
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
  // The score is exactly 1, which shows that the refused AddScore steps before it changed nothing.
  EXPECT_EQ(p.result.passed, 1) << p.out;
  EXPECT_EQ(p.Failures(),
            (std::vector<std::string>{
                "t.scn:3 call Nope Go: no class named Nope",
                "t.scn:4 call DemoBoot LoadMain: no active component of class DemoBoot",
                "t.scn:5 call DemoMain Jump: DemoMain has no method Jump (it has: "
                "GetValueOfVideoCallback, GetVideoCallback, ShowPanel, OpenPlayground, ShowVideo, "
                "AddScore, "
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

// The launch count goes on from the store and reaches 2, while the visit count is held only in
// memory and begins at 1 again.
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
  // The restarted app plays its first frame straight away: 127 frames before the restart plus one
  // make 128/60, or 2.133.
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

// Quiet changes only what is printed: the passed expectation is counted although its line is
// missing. Comparing the whole output also proves that no trace lines slip through.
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

// Picture names are relative to the data folder. The runner does not create missing folders, so
// "missing/x.png" fails, and a path leading outside is refused before anything is written.
TEST_F(ScenarioRunnerTest, ScreenshotWritesAPngOfTheFrameIntoTheDataFolder) {
  Played p = Play(
      "start\n"
      "screenshot shot.png\n"
      "screenshot missing/x.png\n"
      "screenshot /tmp/outside.png\n"
      "screenshot ../outside.png\n");
  EXPECT_TRUE(p.Has("[   0.017] screenshot shot.png")) << p.out;
  std::ifstream in(dataDir_ + "/shot.png", std::ios::binary);
  // Zeroed first, so a missing or short file compares unequal instead of leaving the bytes
  // undefined.
  char sig[8] = {};
  in.read(sig, 8);
  // A PNG file begins with a byte that is not text, followed by the letters P, N and G, hence the
  // offset of one.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  // A picture that cannot be written, or that would leave the data folder, is a failed step.
  EXPECT_EQ(p.result.failed, 3);
  EXPECT_EQ(p.Failures()[1],
            "t.scn:4 screenshot /tmp/outside.png: the picture must stay inside the data folder (a "
            "relative path)");
  EXPECT_EQ(p.Failures()[2],
            "t.scn:5 screenshot ../outside.png: the picture must stay inside the data folder (a "
            "relative path)");
  // "../outside.png" taken from the data folder would land in its parent, so that is where the
  // file must not be.
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::path(dataDir_).parent_path() / "outside.png"));
}

// Global because the component that writes it is created by the scene inside Play, where the test
// has no hold on it.
std::vector<std::string> pointerJournal;

// Writes the primary pointer's changes of each frame to the journal.
class PointerProbe : public Component {
  GB_CLASS(PointerProbe, Component)
 public:
  // Writes at most one entry a frame. A press or release is reported ahead of movement, so a
  // pointer that jumps to a new place as it goes down gives just "down" with the new position.
  void Update() override {
    // Null when the frame has no primary pointer, which leaves a gap in the frame numbers rather
    // than an entry.
    const InputState::Pointer* p = Engine::current()->input().primary();
    if (!p) return;
    // Rounded to whole pixels, so small float errors in the steps of a drag do not change the
    // text.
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
// The body is empty because no scenario calls a method or reads a field of this class.
GB_DEFINE_CLASS(PointerProbe) {}

TEST_F(ScenarioRunnerTest, TapAndDragPressMoveAndReleaseOverFrames) {
  SceneRegistry scenes;
  scenes.Register("Board", 0, [] {
    SceneObject::Create("Pad")->AddComponent<PointerProbe>();
    SceneObject::Create("Goal");
  });
  // Entries from an earlier play in the same process would otherwise come first in the comparison.
  pointerJournal.clear();
  Played p = Play(
      "frame 0.01\n"
      "start\n"
      "tap Pad\n"
      "drag Pad to Goal over 0.03\n"
      "drag Goal to 0,0 over 0\n",
      false, &scenes, true);
  // `start` uses frame 1, so the tap presses on frame 2 and releases on 3. A drag over 0.03 s with
  // 0.01 s frames makes three moves, each a third of the way: from 100,200 to 400,500 in steps of
  // 100,100. The release has a frame of its own after the last move.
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

// ---------------------------------------------------------------- scenario language II

std::vector<std::string> journal;

// Everything the new commands reach: methods of several parameters, registered values, the
// application pause, the clock, the screen, keys, sounds, app requests and every finger.
class Probe : public Component {
  GB_CLASS(Probe, Component)
 public:
  // These starting values are what the `expect field` tests compare with, one field for each kind
  // of value. Changing one means changing the expected failure texts as well.
  int count = 3;
  float speed = 0.25f;
  bool bOpen = false;
  std::string label = "two\nlines";
  Vector2 spot{1, 2};
  std::vector<int> flags{1, 0};
  // Belongs to the class, so it can be read when no Probe exists in the scene.
  static inline Static<int> Shared{7};

  // Logs the size already in force when the scene starts, which shows that a `screen` line takes
  // effect before the first frame.
  void Start() override {
    Debug::Log("screen " + std::to_string(Screen::width()) + "x" +
               std::to_string(Screen::height()));
  }
  void Update() override {
    for (KeyCode k : {KeyCode::Q, KeyCode::Space, KeyCode::Escape})
      if (Input::GetKeyDown(k)) journal.push_back(std::string("key ") + KeyCodeName(k));
    // Goes through every pointer of the frame, so fingers used together give several entries with
    // the same frame number, told apart by their id.
    const auto& pointers = Engine::current()->input().pointers();
    std::string frame = "f" + std::to_string(Time::frameCount());
    for (const InputState::Pointer& p : pointers) {
      std::string at = std::to_string(std::lround(p.position.x)) + "," +
                       std::to_string(std::lround(p.position.y));
      std::string who = " #" + std::to_string(p.id) + " ";
      if (p.pressedThisFrame)
        journal.push_back(frame + who + "down " + at);
      else if (p.releasedThisFrame)
        journal.push_back(frame + who + "up " + at);
      else if (p.moved)
        journal.push_back(frame + who + "move " + at);
    }
  }
  // Sets a pref but does not save it. The save that a pause brings comes from outside this class,
  // and the kill test depends on it.
  void OnApplicationPause(bool paused) override {
    Debug::Log(paused ? "paused" : "resumed");
    if (paused) PlayerPrefs::SetInt("pausedCount", count);
  }
  // Takes one parameter of each plain kind. The brackets show exactly where the text begins and
  // ends, and FloatToString prints 0.5 where std::to_string would print 0.500000.
  void Place(int n, float f, bool b, std::string text) {
    Debug::Log("Place " + std::to_string(n) + " " + FloatToString(f) + " " +
               (b ? "true" : "false") + " [" + text + "]");
  }
  void Aim(SceneObject* at, int times) {
    Debug::Log("Aim " + (at ? at->name() : std::string("null")) + " " + std::to_string(times));
  }
  void SetCount(int n) { count = n; }
  // Only sets the pref. Without a later save the value is lost when the app is killed, unlike with
  // SaveNow.
  void Store(int n) { PlayerPrefs::SetInt("stored", n); }
  void SayTime() { Debug::Log("now " + DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss")); }
  // Needs an AudioSource on the same object, which the Bench scene adds next to the probe.
  void Beep() { gameObject()->GetComponent<AudioSource>()->Play(); }
  void Shake() { Application::Vibrate(); }
  void Visit() { Application::OpenURL("https://example.org/a"); }
  void SaveNow() { PlayerPrefs::Save(); }
};

// Scenarios reach methods and fields by the names registered here, so a new one needs its line as
// well as its declaration.
GB_DEFINE_CLASS(Probe) {
  m.Method("Place", &Probe::Place);
  m.Method("Aim", &Probe::Aim);
  m.Method("SetCount", &Probe::SetCount);
  m.Method("Store", &Probe::Store);
  m.Method("SayTime", &Probe::SayTime);
  m.Method("Beep", &Probe::Beep);
  m.Method("Shake", &Probe::Shake);
  m.Method("Visit", &Probe::Visit);
  m.Method("SaveNow", &Probe::SaveNow);
  // The failure for an unknown field lists the names in this order, and a test compares that text
  // exactly.
  GB_FIELD(count);
  GB_FIELD(speed);
  GB_FIELD(bOpen);
  GB_FIELD(label);
  GB_FIELD(spot);
  GB_FIELD(flags);
  GB_FIELD(Shared);
}

// "Bench" 0: the main camera (red background) with the probe and a beeper; "Pad" and "Goal"
// placed by FixedPoints; a canvas with a 2 x 2 raw image. "Other" 1: an empty camera.
const SceneRegistry& BenchScenes() {
  // Built on first use and kept until the process ends, so plays share one registry. The scene
  // functions inside run again on each load and make new objects each time.
  static const SceneRegistry* scenes = [] {
    auto* r = new SceneRegistry;
    r->SetGame("bench");
    r->Register("Bench", 0, [] {
      SceneObject* camera = SceneObject::Create("Main Camera");
      // Scenarios can write `camera` for the object found through this tag, in "Other" as well as
      // here.
      camera->SetTag("MainCamera");
      camera->transform().localPosition = {0, 0, -10};
      auto* cam = camera->AddComponent<Camera>();
      // Pure red, so a pixel showing only background reads 255,0,0.
      cam->backgroundColor = Color(1, 0, 0, 1);
      camera->AddComponent<Probe>();
      auto* source = camera->AddComponent<AudioSource>();
      // Otherwise a sound could start with the scene and appear in the audio expectations without
      // any call to Beep.
      source->playOnAwake = false;
      source->clip = AudioClip::Create("Beep", 0.5f);
      SceneObject::Create("Pad");
      SceneObject::Create("Goal");
      SceneObject* canvas = SceneObject::Create("Canvas");
      canvas->AddComponent<RectTransform>();
      canvas->AddComponent<Canvas>();
      SceneObject* pic = SceneObject::Create("Pic", canvas);
      pic->AddComponent<RectTransform>()->SetSizeDelta({10, 10});
      auto texture = std::make_shared<Texture2D>(2, 2);
      // Set before Apply, so texel 1,0 reads back as green while the texels left alone read as
      // zeros.
      texture->SetPixel(1, 0, Color(0, 1, 0, 1));
      texture->Apply();
      // Set after Apply, so it changes only the copy in memory. Texel 0,1 still reads 0,0,0,0,
      // which shows that `expect texel` looks at the uploaded texture.
      texture->SetPixel(0, 1, Color(0, 0, 1, 1));  // not uploaded
      pic->AddComponent<RawImage>()->texture = texture;
      // Has neither image nor renderer, which gives the texel test an object that exists but shows
      // no texture.
      SceneObject::Create("Plain", canvas)->AddComponent<RectTransform>();
      // A world object whose renderer's material shows a 1 x 1 texture.
      auto material = std::make_shared<Material>();
      auto blue = std::make_shared<Texture2D>(1, 1);
      blue->SetPixel(0, 0, Color(0, 0, 1, 1));
      blue->Apply();
      material->SetTexture("_MainTex", blue);
      // The second way an object can show a texture: through the main texture of its renderer's
      // material instead of a raw image.
      SceneObject::Create("Quad")->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    });
    r->Register("Other", 1, [] { SceneObject::Create("Main Camera")->SetTag("MainCamera"); });
    return r;
  }();
  return *scenes;
}

class LanguageTwo : public ScenarioRunnerTest {
 protected:
  Played PlayBench(const std::string& text) {
    // Clearing here covers tests that play more than once. The data folder is not cleared, so a
    // second play finds the prefs the first one saved.
    journal.clear();
    return Play(text, false, &BenchScenes(), true);
  }
};

// Arguments are matched to the parameters by number and kind. An int is accepted for a float and a
// bare word or number for a text, but "yes" is no bool, and an object needs the @: plain Pad is
// only a string. Although `send` tolerates a missing receiver, it still fails when the method
// exists and the arguments do not fit.
TEST_F(LanguageTwo, CallAndSendTakeTheArgumentsTheMethodTakes) {
  Played p = PlayBench(
      "start\n"
      "call Probe Place 3 0.5 true \"a\\nb\"\n"
      "call Probe Place -1 2 false plain\n"     // an int is a float too
      "call Probe Place 1 float:1.5 true 12\n"  // and any word a text
      "send camera Aim @Pad 2\n"
      "send \"Main Camera\" Aim @camera 1\n"
      "call Probe Aim @Canvas/Plain 0\n"
      "call Probe SetCount 9\n"
      "expect field Probe count 9\n"
      "call Probe Place 3 0.5 true\n"
      "call Probe Place 3 fast true x\n"
      "call Probe Place 3 0.5 yes x\n"
      "send camera Aim Pad 1\n"
      "call Probe Aim @Nobody 1\n"
      "call Probe SetCount\n"
      "call Probe SetCount 1 2\n"
      "call Probe Beep 1\n"
      "call Probe Place 3 0.5 true @Pad\n");
  for (const char* line :
       {"log Place 3 0.5 true [a\\nb]", "log Place -1 2 false [plain]", "log Place 1 1.5 true [12]",
        "log Aim Pad 2", "log Aim Main Camera 1", "log Aim Plain 0"}) {
    // The line break at the end makes sure the log text stops there, while the time stamp in front
    // is left open.
    EXPECT_NE(p.out.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << p.out;
  }
  EXPECT_EQ(p.Failures(),
            (std::vector<std::string>{
                "t.scn:10 call Probe Place 3 0.5 true: Probe.Place takes int, float, bool, "
                "string, not int, float, bool",
                "t.scn:11 call Probe Place 3 fast true x: Probe.Place takes int, float, bool, "
                "string, not int, string, bool, string",
                "t.scn:12 call Probe Place 3 0.5 yes x: Probe.Place takes int, float, bool, "
                "string, not int, float, string, string",
                "t.scn:13 send camera Aim Pad 1: Probe.Aim takes object, int, not string, int",
                "t.scn:14 call Probe Aim @Nobody 1: no object Nobody",
                "t.scn:15 call Probe SetCount: Probe.SetCount takes int, not nothing",
                "t.scn:16 call Probe SetCount 1 2: Probe.SetCount takes int, not int, int",
                "t.scn:17 call Probe Beep 1: Probe.Beep takes nothing, not int",
                "t.scn:18 call Probe Place 3 0.5 true @Pad: Probe.Place takes int, float, bool, "
                "string, not int, float, bool, object",
            }));
  EXPECT_EQ(p.result.passed, 1);
}

// By default floats may differ by 1e-4: 0.25004 is 0.00004 away from 0.25 and passes, 0.2502 is
// 0.0002 away and fails. `within` widens this for floats and vectors only; on an int it is refused
// even though the value is equal.
TEST_F(LanguageTwo, ExpectFieldComparesAsTheFieldsKind) {
  Played p = PlayBench(
      "start\n"
      "expect field Probe count 3\n"
      "expect field Probe speed 0.25004\n"  // floats within 1e-4
      "expect field Probe speed 0.3 within 0.1\n"
      "expect field Probe bOpen false\n"
      "expect field Probe label \"two\\nlines\"\n"
      "expect field Probe spot 1,2.00001\n"
      "expect field Probe flags 1,0\n"
      "expect field Probe Shared 7\n"
      "expect field camera Probe count 3\n"
      "expect field \"Main Camera\" Probe count 3\n"
      "expect field Probe count 4\n"
      "expect field Probe speed 0.2502\n"
      "expect field Probe count x\n"
      "expect field Probe count 3 within 1\n"
      "expect field Probe nothing 1\n"
      "expect field Nope count 1\n"
      "expect field Pad Probe count 3\n"
      "expect field Nobody Probe count 3\n"
      "load Other\n"
      "expect field Probe count 3\n"
      "expect field Probe Shared 7\n");  // class-wide: no component needed
  EXPECT_EQ(p.Failures(),
            (std::vector<std::string>{
                "t.scn:12 expect field Probe count 4: Probe.count is 3",
                "t.scn:13 expect field Probe speed 0.2502: Probe.speed is 0.25",
                "t.scn:14 expect field Probe count x: Probe.count is an int; \"x\" is not one",
                "t.scn:15 expect field Probe count 3 within 1: 'within' is for float and vector "
                "fields; Probe.count is an int",
                "t.scn:16 expect field Probe nothing 1: Probe has no field nothing (it has: count, "
                "speed, bOpen, label, spot, flags, Shared)",
                "t.scn:17 expect field Nope count 1: no class named Nope",
                "t.scn:18 expect field Pad Probe count 3: Pad has no Probe component",
                "t.scn:19 expect field Nobody Probe count 3: no object Nobody",
                "t.scn:21 expect field Probe count 3: no active component of class Probe",
            }));
  // Ten passes come before the load and one after it: Shared is still readable in "Other", where
  // no Probe exists.
  EXPECT_EQ(p.result.passed, 11) << p.out;
}

TEST_F(LanguageTwo, EventExpectationsConsumeUpToTheirMatch) {
  Played p = PlayBench(
      "start\n"
      "call Probe Beep\n"
      "call Probe Shake\n"
      "call Probe Visit\n"
      "call Probe SaveNow\n"
      "call Probe Beep\n"
      "load Other\n"
      "expect audio play Beep on camera\n"
      "expect audio play Beep on \"Main Camera\"\n"
      "expect audio play Beep\n"  // both consumed
      "expect no audio play Beep\n"
      "expect app open-url https://example.org/a\n"
      "expect app vibrate\n"  // before the match: consumed
      "expect saved\n"
      "expect saved\n"
      "expect loaded Other\n"
      "expect loaded Bench\n"
      "expect audio play Beep on Pad\n");
  EXPECT_EQ(p.Failures(),
            (std::vector<std::string>{
                // The load stopped the playing sound.
                "t.scn:10 expect audio play Beep: not heard (sounds since: stop \"Beep\" on Main "
                "Camera)",
                "t.scn:13 expect app vibrate: no app request since the last match",
                "t.scn:15 expect saved: not saved since the last match",
                "t.scn:17 expect loaded Bench: no scene became active since the last match",
                "t.scn:18 expect audio play Beep on Pad: not heard (sounds since: stop \"Beep\" on "
                "Main Camera)",
            }));
  // The sounds are matched after "Other" has replaced the scene that played them: the record keeps
  // the object's path as text and does not need the object to exist.
  EXPECT_EQ(p.result.passed, 6) << p.out;

  Played q = PlayBench(
      "start\n"
      "call Probe Beep\n"
      "call Probe Shake\n"
      "expect no audio play Beep\n"
      "expect audio stop Beep\n"
      "expect app quit\n"
      "expect loaded Other\n");
  EXPECT_EQ(q.Failures(),
            (std::vector<std::string>{
                "t.scn:4 expect no audio play Beep: heard at 0.017: play \"Beep\" on Main Camera",
                "t.scn:5 expect audio stop Beep: not heard (sounds since: play \"Beep\" on Main "
                "Camera)",
                "t.scn:6 expect app quit: not requested (requests since: vibrate)",
                "t.scn:7 expect loaded Other: not loaded (scenes since: \"Bench\")",
            }));
}

// A failed load leaves the active scene as it was, so the last line still finds "Other".
TEST_F(LanguageTwo, LoadOpensAScenesByNameAndFailsForOneOutsideTheBuild) {
  Played p = PlayBench(
      "start\n"
      "load Other\n"
      "expect scene Other\n"
      "load Nowhere\n"
      "expect scene Other\n");
  EXPECT_EQ(
      p.Failures(),
      (std::vector<std::string>{"t.scn:4 load Nowhere: no scene named Nowhere in the build"}));
  // The load itself plays the frame on which the new scene becomes active, the second one: 2/60
  // gives 0.033.
  EXPECT_TRUE(p.Has("[   0.033] scene \"Other\" #1")) << p.out;
}

// `tap`, `hold` and `drag` play their own frames, while `press`, `move` and `release` only take
// effect with the next `frames`. That is how two fingers can go down on the same frame. Without
// `finger` they mean finger 0.
TEST_F(LanguageTwo, PointerGesturesOnPointsHoldsAndFingersTogether) {
  Played p = PlayBench(
      "frame 0.01\n"
      "start\n"
      "tap 5,6\n"
      "hold Pad for 0.03\n"
      "drag 1,1 to Goal over 0.02 hold 0.03\n"
      "press Pad\n"
      "press 50,60 finger 1\n"
      "frames 1\n"
      "move 70,80 finger 1\n"
      "move 110,210\n"
      "frames 1\n"
      "release finger 1\n"
      "release\n"
      "frames 1\n"
      "release finger 2\n"
      "move 1,1 finger 3\n"
      "press Pad\n"
      "press Goal\n");
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "f2 #0 down 5,6",
                         "f3 #0 up 5,6",
                         "f4 #0 down 100,200",
                         "f7 #0 up 100,200",  // released 0.03 s later
                         "f8 #0 down 1,1",
                         "f9 #0 move 201,251",
                         "f10 #0 move 400,500",
                         "f13 #0 up 400,500",  // 0.03 s after the last move
                         "f14 #0 down 100,200",
                         "f14 #1 down 50,60",  // two fingers, one frame
                         "f15 #0 move 110,210",
                         "f15 #1 move 70,80",
                         "f16 #0 up 110,210",
                         "f16 #1 up 70,80",
                     }));
  EXPECT_EQ(p.Failures(), (std::vector<std::string>{
                              "t.scn:15 release finger 2: finger 2 is not down",
                              "t.scn:16 move 1,1 finger 3: finger 3 is not down",
                              "t.scn:18 press Goal: finger 0 is already down",
                          }));
}

// The clock runs with the played time: 60 s after 23:59:00 it has crossed into the new year.
// `clock +2 days` then gives January 3, and `clock +30`, with no unit, adds 30 seconds.
TEST_F(LanguageTwo, KeysPauseScreenAndClock) {
  Played p = PlayBench(
      "screen 800 600\n"
      "clock 2025-12-31 23:59:00\n"
      "start\n"
      "key Q\n"
      "key space\n"
      "key back\n"
      "call Probe SayTime\n"
      "run 60\n"
      "call Probe SayTime\n"
      "clock +2 days\n"
      "clock +30\n"
      "call Probe SayTime\n"
      "restart\n"
      "call Probe SayTime\n"
      "expect log \"screen 800x600\"\n"
      "call Probe SetCount 5\n"
      "pause on\n"
      "expect log paused\n"
      "expect saved\n"
      "pause off\n"
      "expect log resumed\n"
      "expect no log paused\n");
  // `key back` reaches the app as Escape, and key names are accepted in lower case.
  EXPECT_EQ(journal, (std::vector<std::string>{"key Q", "key Space", "key Escape"}));
  for (const char* line : {"log screen 800x600", "log now 2025-12-31 23:59:00",
                           "log now 2026-01-01 00:00:00", "log now 2026-01-03 00:00:30",
                           "] clock 2026-01-03 00:00:00", "] pause on", "] pause off"}) {
    // Only the text is looked for, because the time stamps depend on how many frames the key steps
    // play.
    EXPECT_NE(p.out.find(line), std::string::npos) << line << "\n" << p.out;
  }
  // The clock goes on across the restart.
  std::string restarted = p.out.substr(p.out.find("] restart"));
  EXPECT_NE(restarted.find("log now 2026-01-03 00:00:30"), std::string::npos) << p.out;
  EXPECT_EQ(p.Failures(), std::vector<std::string>{});
  EXPECT_EQ(p.result.passed, 5);
}

// Store 1 is saved by the pause, Store 2 comes after it and is never saved, so the restarted app
// must find 1. The prefs can still be changed while the app is paused.
TEST_F(LanguageTwo, AKilledAppKeepsOnlyWhatWasSavedAndRunsNothingUntilRestart) {
  Played p = PlayBench(
      "start\n"
      "call Probe Store 1\n"
      "pause on\n"  // saves
      "call Probe Store 2\n"
      "kill\n"
      "run 1\n"
      "expect scene Bench\n"
      "expect saved\n"  // what the trace saw still counts
      "restart\n"
      "expect pref int stored 1\n");
  EXPECT_EQ(p.Failures(),
            (std::vector<std::string>{
                "t.scn:6 run 1: the app is not running (killed at line 5)",
                "t.scn:7 expect scene Bench: the app is not running (killed at line 5)",
            }));
  // `expect saved` works on a killed app because it reads the recorded events, whereas `expect
  // scene` has to ask the app and fails.
  EXPECT_EQ(p.result.passed, 2);
  // No quit, no save at the kill.
  std::string killed = p.out.substr(p.out.find("] kill"));
  // Cuts out the part of the trace between the kill and the restart, so the earlier save by the
  // pause does not count here.
  EXPECT_EQ(killed.substr(0, killed.find("] restart")).find("] saved"), std::string::npos) << p.out;
}

// The tolerance includes its limit: 250,5,5 within 5 accepts 255,0,0. Without `within` the match
// is exact, so a difference of 1 fails. `expect pixel` compares three components although its
// failure shows alpha as a fourth.
TEST_F(LanguageTwo, PixelsOfTheFrameAndTexelsOfTheUploadedTexture) {
  Played p = PlayBench(
      "start\n"
      "expect pixel 400,300 255,0,0\n"
      "expect pixel 0,0 250,5,5 within 5\n"
      "expect pixel 400,300 0,0,0\n"
      "expect pixel 5000,1 255,0,0\n"
      "expect texel Pic 1,0 0,255,0,255\n"
      "expect texel Pic 0,1 0,0,0,0\n"  // set but not applied
      "expect texel Pic 0,0 1,0,0,0\n"
      "expect texel Pic 0,0 1,0,0,0 within 1\n"
      "expect texel Pic 2,0 0,0,0,0\n"
      "expect texel Plain 0,0 0,0,0,0\n"
      "expect texel Nobody 0,0 0,0,0,0\n"
      "expect texel Quad 0,0 0,0,255,255\n");
  // With no `screen` line the frame has the default size of 1080 x 1920. Coordinates start at 0,
  // so in a 2 x 2 texture 1 is the highest and 2,0 is already outside.
  EXPECT_EQ(p.Failures(),
            (std::vector<std::string>{
                "t.scn:4 expect pixel 400,300 0,0,0: pixel is 255,0,0,255",
                "t.scn:5 expect pixel 5000,1 255,0,0: the point is outside the 1080 x 1920 screen",
                "t.scn:8 expect texel Pic 0,0 1,0,0,0: texel is 0,0,0,0",
                "t.scn:10 expect texel Pic 2,0 0,0,0,0: the texel is outside the 2 x 2 texture",
                "t.scn:11 expect texel Plain 0,0 0,0,0,0: Plain shows no texture (no raw image "
                "with one, no renderer with a main texture)",
                "t.scn:12 expect texel Nobody 0,0 0,0,0,0: no object Nobody",
            }));
  EXPECT_EQ(p.result.passed, 6) << p.out;
}

}  // namespace
}  // namespace gb::app
