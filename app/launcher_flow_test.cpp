// The start-up road, the launcher decisions, the splash screens and every way back, through
// the real scenes of the build.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "app/scene_list.h"
#include "engine/testing/test_app.h"
#include "engine/ui/button.h"
#include "launcher/arcade/service_hop.h"
#include "launcher/chinese_food/service_wok.h"
#include "launcher/chinese_food/splash_scene_wok.h"
#include "launcher/core/global_value.h"
#include "launcher/kitchen/service_chef.h"
#include "launcher/pizza/service_crust.h"
#include "launcher/pizza/splash_scene_oven.h"
#include "launcher/testing/launcher_test_support.h"

namespace launcher {

using namespace gb;
namespace {

using testing::Active;
using testing::HostCalls;
using testing::HostCallsSince;

// The shipped build's scenes.
const SceneRegistry* GameScenes() {
  // One registry for all tests, filled on first use. The apps get a pointer to it, so it has to
  // outlive them.
  static const SceneRegistry scenes = [] {
    SceneRegistry r;
    gb::app::RegisterGameScenes(r);
    return r;
  }();
  return &scenes;
}

// Each test begins with an app that is made but not started, so host answers can be added before
// start-up asks for them. Tests that go through a table put a new app in place for each case.
struct LauncherFlow : ::testing::Test {
  std::unique_ptr<gb::testing::TestApp> app = std::make_unique<gb::testing::TestApp>(GameScenes());

  // Scripts the host: a get_UI_Type call is answered through GetUIType with this value, that many
  // seconds after the call.
  void AnswerLayout(const char* value, double after) {
    app->host().AddPolicy({"get_UI_Type", "GetUIType", value, after, ""});
  }
  // A click on a launcher or game button, as the player makes it.
  void Press(const char* button) {
    SceneObject* o = SceneObject::Find(button);
    ASSERT_NE(o, nullptr) << button;
    o->GetComponent<Button>()->Press();
  }
  // Invokes a named method on the first component of that class, like a scene-editor binding.
  void Call(const char* className, const char* method) {
    Component* c = app->engine().FindComponentByClass(className);
    ASSERT_NE(c, nullptr) << className;
    app->engine().InvokeMethod(*c, method, {});
  }
  // Frames until the scene is active; the game time it took (-1 when not within `limit`).
  float RunUntil(const std::string& scene, float limit = 10) {
    float start = Time::time();
    // The frame comes before the check, so a scene that is already open gives the time of one
    // frame, not 0. A result above 0 therefore means success, and -1 means the limit ran out.
    while (Time::time() - start < limit) {
      app->Frames(1);
      if (app->ActiveScene() == scene) return Time::time() - start;
    }
    return -1;
  }
  std::string scene() { return app->ActiveScene(); }
};

// The host has no answer set up here, so the two-second wait alone decides: still "Loading" after
// 1.9 s, "MainUI" after 2.1 s.
TEST_F(LauncherFlow, FirstRunWithoutAnAnswerOpensMainUIAfterTwoSeconds) {
  app->Start();
  EXPECT_EQ(scene(), "Loading");
  EXPECT_EQ(
      HostCalls(app->host()),
      (std::vector<std::string>{"get_Show_Video_Button", "get_Show_Cm_Button", "get_UI_Type"}));
  app->Run(1.9f);
  EXPECT_EQ(scene(), "Loading");
  app->Run(0.2f);
  EXPECT_EQ(scene(), "MainUI");
  // The default -1 tells a stored 1 from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("uiTpyeAppear", -1), 1);
  for (const char* entry : {"Game1", "Game2", "Game3", "Game4"})
    EXPECT_TRUE(Active(entry)) << entry;
  EXPECT_FALSE(Active("MoreBtn"));
  EXPECT_FALSE(Active("StartBtn"));
  // The launcher asks for the layout again.
  EXPECT_EQ(app->host().CountCalls("get_UI_Type"), 2);
}

// The answer is in after 0.5 s, yet the scene may change only after more than 1.9 s: an early
// answer does not shorten the wait. The spaces around the 2 check that the value is read as a
// number despite them.
TEST_F(LauncherFlow, ATimelyAnswerOfTwoOpensTheSingleButtonLayout) {
  AnswerLayout(" 2 ", 0.5);
  app->Start();
  EXPECT_GT(RunUntil("MainUI2", 2.2f), 1.9f);
  EXPECT_EQ(PlayerPrefs::GetInt("uiTpyeAppear"), 2);
  for (const char* hidden : {"Game1", "Game2", "Game3", "MoreBtn"}) EXPECT_FALSE(Active(hidden));
  EXPECT_TRUE(Active("StartBtn"));
}

// The answer comes 2.5 s after the question, too late for the decision at about 2 s. So "MainUI"
// opens first, the stored layout turns to 2 behind it, and the way back from the kitchen game is
// the next step that reads it.
TEST_F(LauncherFlow, ALateAnswerCountsAtTheNextLauncherDecision) {
  AnswerLayout("2", 2.5);
  app->Start();
  EXPECT_GT(RunUntil("MainUI", 2.2f), 0);
  // The launcher opened at about 2 s, so one more second passes the 2.5 s mark of the first
  // answer.
  app->Run(1);
  EXPECT_EQ(PlayerPrefs::GetInt("uiTpyeAppear"), 2);
  EXPECT_EQ(scene(), "MainUI");  // nothing reloads by itself
  Press("Game2");
  EXPECT_GT(RunUntil("HomeScene_chef"), 0);
  Call("MenuManager", "BackGame1");
  app->Frames(1);
  EXPECT_EQ(scene(), "MainUI2");
}

// The box menu's way back: its kept controller goes at once and the launcher opens; the launcher's
// own bridge and controller ask the host, the menu asks nothing.
TEST_F(LauncherFlow, TheBoxMenuWayBackAsksTheHostNothing) {
  app->Start();
  SceneManager::LoadScene("MainMenu");
  app->Frames(2);
  // Remembers how many calls there were, so that the checks below look only at those made from the
  // way back on.
  std::size_t before = app->host().calls().size();
  Call("MainMenuController", "BackMainUI");
  EXPECT_EQ(SceneObject::Find("AudioController"), nullptr);
  app->Frames(1);
  EXPECT_EQ(scene(), "MainUI");
  for (std::size_t i = before; i < app->host().calls().size(); ++i)
    EXPECT_NE(app->host().calls()[i].method, "show_Cm_Dialog");
  // Has to stop the test on failure: without a new call, the index on the next line would lie past
  // the end.
  ASSERT_GT(app->host().calls().size(), before);
  EXPECT_EQ(app->host().calls()[before].method, "get_Show_Video_Button");
}

// The first run stores 2. The policies are then cleared, so in the second run only the stored
// value can lead to "MainUI2". The lower bound of 1.9 s shows that a stored layout does not skip
// the wait either.
TEST_F(LauncherFlow, ASecondRunUsesTheStoredLayout) {
  AnswerLayout("2", 0.1);
  app->Start();
  EXPECT_GT(RunUntil("MainUI2", 2.2f), 0);
  app->host().ClearPolicies();
  app->Restart();
  EXPECT_GT(RunUntil("MainUI2", 2.2f), 1.9f);
}

// Mend: a layout other than 1 or 2 is stored as answered but opens "MainUI".
TEST_F(LauncherFlow, AStrangeLayoutOpensMainUIWithALogLine) {
  for (const char* answer : {"3", "0", "-2"}) {
    SCOPED_TRACE(answer);
    // A new app for each answer, so that the log line and the stored layout can only come from
    // this one.
    app = std::make_unique<gb::testing::TestApp>(GameScenes());
    AnswerLayout(answer, 0.2);
    app->Start();
    EXPECT_GT(RunUntil("MainUI", 2.2f), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("uiTpyeAppear"), std::stoi(answer));
    EXPECT_TRUE(app->Logged(std::string("Launcher layout ") + answer +
                            " is neither 1 nor 2: opening MainUI"));
    EXPECT_FALSE(Active("MoreBtn"));
  }
}

// Presses each launcher entry in an app of its own. Game1 to Game3 ask for the layout and show a
// splash for the time in the table; Game4 opens its menu directly and asks nothing.
TEST_F(LauncherFlow, EachEntryOpensItsSplashAndThenTheGame) {
  struct Case {
    const char* entry;
    const char* splash;
    float wait;
    const char* game;
    bool asksLayout;
  };
  const Case cases[] = {{"Game1", "Splash", 0.5f, "MainScene", true},
                        {"Game2", "Splash_chef", 2, "HomeScene_chef", true},
                        {"Game3", "Splash_wok", 3, "HomeScene_wok", true},
                        {"Game4", nullptr, 0, "MainMenu", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    app = std::make_unique<gb::testing::TestApp>(GameScenes());
    app->Start();
    ASSERT_GT(RunUntil("MainUI"), 0);
    // Start-up and the launcher have asked already, so the press is measured as a difference from
    // this count.
    int asked = app->host().CountCalls("get_UI_Type");
    Press(c.entry);
    app->Frames(1);
    EXPECT_EQ(app->host().CountCalls("get_UI_Type") - asked, c.asksLayout ? 1 : 0);
    // Without a splash the game has to be open after the single frame above. With one, the wait is
    // measured from the splash's first frame and may run over by less than 0.05 s.
    if (c.splash) {
      EXPECT_EQ(scene(), c.splash);
      float took = RunUntil(c.game);
      EXPECT_GE(took, c.wait);
      EXPECT_LT(took, c.wait + 0.05f);
    }
    EXPECT_EQ(scene(), c.game);
  }
}

// StartBtn of the single-button layout leads to the same splash as Game3 in the other launcher.
TEST_F(LauncherFlow, TheSingleStartButtonOpensTheChineseFoodGame) {
  AnswerLayout("2", 0);
  app->Start();
  ASSERT_GT(RunUntil("MainUI2"), 0);
  Press("StartBtn");
  app->Frames(1);
  EXPECT_EQ(scene(), "Splash_wok");
}

TEST_F(LauncherFlow, TheChineseFoodSplashCountsTheGameStarts) {
  app->Start();
  // The second round loads the splash over itself, which still has to count as a new start: 1,
  // then 2, both in the store and in the component.
  for (int visit = 1; visit <= 2; ++visit) {
    SceneManager::LoadScene("Splash_wok");
    app->Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("appStartedNumber"), visit);
    EXPECT_EQ(FindObjectOfType<SplashScene_wok>()->appStartedNumber, visit);
  }
}

// Mend: the start count at the top of the int range stays there.
TEST_F(LauncherFlow, TheStartCountStopsAtTheTopOfTheIntRange) {
  app->Start();
  // One below the top: the first visit reaches INT_MAX and the second has to stay there, since
  // adding one more would be signed overflow, which is undefined in C++.
  PlayerPrefs::SetInt("appStartedNumber", INT_MAX - 1);
  for (int visit = 1; visit <= 2; ++visit) {
    SceneManager::LoadScene("Splash_wok");
    app->Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("appStartedNumber"), INT_MAX);
    EXPECT_EQ(FindObjectOfType<SplashScene_wok>()->appStartedNumber, INT_MAX);
  }
}

TEST_F(LauncherFlow, ThePizzaSplashAppliesTheStoredUnlocksBeforeTheOrderDesk) {
  app->Start();
  // Both values are stored before the splash loads, because it reads them when it starts.
  PlayerPrefs::SetInt("videoAppear", 1);
  PlayerPrefs::SetString("toppingsUnlocked", "#Bacon");
  SceneManager::LoadScene("Splash");
  app->Frames(2);
  EXPECT_TRUE(app->Logged("AAAA: #Bacon"));
  EXPECT_GT(RunUntil("MainScene"), 0);
}

// One row of the exit table: how to get into a game, which method to call there and what has to be
// gone afterwards. asksLayout says whether get_UI_Type has to be the first host call of the exit.
struct ExitCase {
  const char* what;
  const char* entry;      // launcher entry that opens the game
  const char* game;       // the scene the exit is taken from
  const char* className;  // the exit operation
  const char* method;
  std::vector<const char*> kept;  // destroyed by the exit
  bool asksLayout;
};

// Every way back: the kept objects go, the layout is asked for first (not by the arcade box),
// and the stored layout picks the launcher.
TEST_F(LauncherFlow, EveryWayBackDestroysTheKeptObjectsAndOpensTheLauncher) {
  const ExitCase cases[] = {
      {"pizza back button",
       "Game1",
       "MainScene",
       "MenuManager_oven",
       "TurnGame2",
       {"SoundManager_crust", "GameMenager_crust", "AdsManager_crust"},
       true},
      {"pizza host exit",
       "Game1",
       "MainScene",
       "Service_crust",
       "GameExit",
       {"SoundManager_crust", "GameMenager_crust", "AdsManager_crust"},
       true},
      {"kitchen back button",
       "Game2",
       "HomeScene_chef",
       "MenuManager",
       "BackGame1",
       {"SoundManager_chef", "AdsManager_chef"},
       true},
      {"kitchen host exit",
       "Game2",
       "HomeScene_chef",
       "Service_chef",
       "GameExit",
       {"SoundManager_chef", "AdsManager_chef"},
       true},
      {"Chinese-food host exit",
       "Game3",
       "HomeScene_wok",
       "Service_wok",
       "GameExit",
       {"SoundManager_wok", "AdsManager_wok", "GlobalVariables_wok", "Transition"},
       true},
      {"arcade back button",
       "Game4",
       "MainMenu",
       "MainMenuController",
       "BackMainUI",
       {"AudioController"},
       false},
  };
  // Three layouts times six exits make 18 runs, each with a new app. Layout 7 stands for the
  // values that are neither 1 nor 2: it opens "MainUI" like 1 does, but with a log line.
  for (const char* layout : {"1", "2", "7"}) {
    for (const ExitCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", layout " + layout);
      app = std::make_unique<gb::testing::TestApp>(GameScenes());
      app->Start();
      ASSERT_GT(RunUntil("MainUI"), 0);
      Press(c.entry);
      // RunUntil reports a failure as -1, so anything above that means the game opened.
      ASSERT_GT(RunUntil(c.game), -1);
      app->Frames(2);
      // Makes sure the objects exist before the exit; otherwise their absence afterwards would
      // prove nothing.
      for (const char* name : c.kept) EXPECT_TRUE(Active(name)) << name;
      // Set only now, after the launcher has opened as "MainUI", so that the exit is what reads
      // it.
      PlayerPrefs::SetInt("uiTpyeAppear", std::stoi(layout));
      std::size_t before = app->host().calls().size();
      Call(c.className, c.method);
      std::vector<std::string> calls = HostCallsSince(app->host(), before);
      // The empty check comes first because front() on an empty vector is undefined. For the
      // arcade box the comparison has to come out false.
      EXPECT_EQ(!calls.empty() && calls.front() == "get_UI_Type", c.asksLayout);
      // No frame has run since the call: the exit itself removes the kept objects, while the scene
      // changes in the next frame.
      for (const char* name : c.kept) EXPECT_FALSE(Active(name)) << name;
      app->Frames(1);
      EXPECT_EQ(scene(), std::string(layout) == "2" ? "MainUI2" : "MainUI");
      EXPECT_EQ(app->Logged("is neither 1 nor 2"), std::string(layout) == "7");
    }
  }
}

// Takes the host exits from scenes that are not the game's home. Each block notes the call count
// after the scene has opened, so that only calls made by the exit are compared.
TEST_F(LauncherFlow, HostExitsOutsideTheGameHomesStayWhereTheyAre) {
  app->Start();
  ASSERT_GT(RunUntil("MainUI"), 0);
  // Pizza: from the splash (kept objects there) it asks for the layout and stays.
  SceneManager::LoadScene("Splash");
  app->Frames(1);
  std::size_t before = app->host().calls().size();
  Call("Service_crust", "GameExit");
  EXPECT_EQ(HostCallsSince(app->host(), before), std::vector<std::string>{"get_UI_Type"});
  app->Frames(1);
  EXPECT_EQ(scene(), "Splash");
  EXPECT_TRUE(Active("GameMenager_crust"));
  // Chinese food: nothing outside its home.
  SceneManager::LoadScene("Splash_wok");
  app->Frames(1);
  before = app->host().calls().size();
  Call("Service_wok", "GameExit");
  app->Frames(1);
  EXPECT_TRUE(HostCallsSince(app->host(), before).empty());
  EXPECT_EQ(scene(), "Splash_wok");
  // Kitchen: out of the app from a launcher, nothing in its splash.
  SceneManager::LoadScene("Splash_chef");
  app->Frames(1);
  before = app->host().calls().size();
  Call("Service_chef", "GameExit");
  app->Frames(1);
  EXPECT_TRUE(HostCallsSince(app->host(), before).empty());
  // The kept object has to survive, since the game goes on in its splash.
  EXPECT_TRUE(Active("SoundManager_chef"));
  for (const char* launcher : {"MainUI", "MainUI2"}) {
    SceneManager::LoadScene(launcher);
    app->Frames(1);
    before = app->host().calls().size();
    Call("Service_chef", "GameExit");
    app->Frames(1);
    EXPECT_EQ(HostCallsSince(app->host(), before), std::vector<std::string>{"gameExit"});
    EXPECT_EQ(scene(), launcher);
  }
}

// Follows the whole road out of the arcade box: the audio controller goes within the call,
// "IntroLoading" opens a frame later, stays for about 3 s and leads to "Splash", which goes on to
// "MainScene".
TEST_F(LauncherFlow, TheArcadeBoxHostExitLeavesThroughItsLoaderToThePizzaSplash) {
  app->Start();
  ASSERT_GT(RunUntil("MainUI"), 0);
  Press("Game4");
  ASSERT_GT(RunUntil("MainMenu"), 0);
  app->Frames(1);
  std::size_t before = app->host().calls().size();
  Call("Service_hop", "GameExit");
  EXPECT_FALSE(Active("AudioController"));
  app->Frames(1);
  EXPECT_EQ(scene(), "IntroLoading");
  // Covers the exit and the loader's first frame; get_UI_Type is not among the calls.
  EXPECT_EQ(HostCallsSince(app->host(), before),
            (std::vector<std::string>{"get_Show_Video_Button", "get_Show_Cm_Button"}));
  float took = RunUntil("Splash");
  EXPECT_GE(took, 3);
  EXPECT_LT(took, 3.05f);
  EXPECT_GT(RunUntil("MainScene"), 0);
}

// Where the box's host exit leads from each scene. Game3, Game4 and Game5 go to "MainMenu" only
// while the object named in hide is showing; with it hidden the scene stays. HopHop and Game2 stay
// as they are.
TEST_F(LauncherFlow, TheArcadeBoxHostExitTable) {
  struct Case {
    const char* scene;
    const char* hide;  // object hidden first ("" none)
    const char* after;
  };
  const Case cases[] = {
      {"StartHop", "", "MainMenu"}, {"Home2", "", "MainMenu"},
      {"Game3", "", "MainMenu"},    {"Game3", "Panel - Home", "Game3"},
      {"Game4", "", "MainMenu"},    {"Game4", "MainMenu", "Game4"},
      {"Game5", "", "MainMenu"},    {"Game5", "MainMenuGui", "Game5"},
      {"HopHop", "", "HopHop"},     {"Game2", "", "Game2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.hide);
    app = std::make_unique<gb::testing::TestApp>(GameScenes());
    app->Start();
    // Loads the scene straight after the start, without waiting for the launcher.
    SceneManager::LoadScene(c.scene);
    app->Frames(2);
    if (*c.hide) SceneObject::Find(c.hide)->SetActive(false);
    Call("Service_hop", "GameExit");
    app->Frames(1);
    EXPECT_EQ(scene(), c.after);
  }
}

// A pizza splash without the pizza manager still opens the order desk and says why nothing
// was unlocked.
TEST(PizzaSplash, WithoutTheManagerItLogsAndGoesOn) {
  // A registry of its own with just two scenes, so no GameMenager_crust exists when the splash
  // starts.
  SceneRegistry scenes;
  scenes.Register("Splash", 0, [] { SceneObject::Create("S")->AddComponent<SplashScene_oven>(); });
  scenes.Register("MainScene", 1, [] {});
  gb::testing::TestApp app(&scenes);
  app.Start();
  EXPECT_TRUE(app.Logged("SplashScene_oven: no GameMenager_crust"));
  // Just past the half second that this splash waits.
  app.Run(0.55f);
  EXPECT_EQ(app.ActiveScene(), "MainScene");
}

// Mend: without a launcher scene to load, a way back keeps the game's objects.
TEST(LauncherExit, WithoutALauncherSceneTheKeptObjectsStay) {
  // Only the game's home is registered, so no launcher can be loaded. The two kept objects are
  // made by hand under the names the kitchen exit otherwise destroys.
  SceneRegistry scenes;
  scenes.Register("HomeScene_chef", 0, [] {
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Service_chef>();
    DontDestroyOnLoad(SceneObject::Create("SoundManager_chef"));
    DontDestroyOnLoad(SceneObject::Create("AdsManager_chef"));
  });
  gb::testing::TestApp app(&scenes);
  app.Start();
  app.engine().InvokeMethod(*FindObjectOfType<Service_chef>(), "GameExit", {});
  app.Frames(1);
  EXPECT_EQ(app.ActiveScene(), "HomeScene_chef");
  EXPECT_TRUE(Active("SoundManager_chef"));
  EXPECT_TRUE(Active("AdsManager_chef"));
  EXPECT_TRUE(app.Logged("couldn't be loaded"));
  // The layout is still asked for once, although the load fails.
  EXPECT_EQ(app.host().CountCalls("get_UI_Type"), 1);
}

}  // namespace
}  // namespace launcher
