/*
 * Plays the canvas's menu logic in a simulated game: each fixture test enters the game, then
 * presses keys, taps or calls the manager and lets simulated time run. The results are read from
 * the log, the object states, the active scene and the counted calls to the host. The waits are
 * chosen just below or above the delays in the code, so changing a delay there means adjusting the
 * times here. The rule for the scene after a transition is also tested alone, without a world.
 */
#include "pizza/frame/menu_manager_oven.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/global_variables_oven.h"
#include "pizza/frame/transition_scene_controller.h"
#include "pizza/testing/pizza_world.h"

namespace pizza {

using namespace gb;
namespace {

struct Menus : ::testing::Test {
  testing::PizzaWorld world;
  void SetUp() override { world.Enter(); }
  // Looked up anew on each call, because every scene has its own canvas and a kept pointer would
  // not survive world.Load.
  MenuManager_oven* menus() { return world.On<MenuManager_oven>("Canvas"); }
  bool Shown(const char* path) { return world.Shown(path); }
  // Counts the lines that contain the text, so "ESC" also matches "ESC ESC" and "ESC pop".
  int Lines(const char* text) { return world.app.LogCount(text); }
};

TEST_F(Menus, TheBackKeyTogglesTheExitQuestionAtMostOnceInOneAndAHalfSeconds) {
  EXPECT_FALSE(Shown("Canvas/PopUps/exitpopup"));  // switched off when the scene starts
  world.app.Back();
  EXPECT_EQ(Lines("ESC"), 2);  // "ESC" and "ESC ESC"
  EXPECT_EQ(Lines("ESC ESC"), 1);
  EXPECT_TRUE(Shown("Canvas/PopUps/exitpopup"));
  // Held or pressed again within 1.5 s: ignored.
  world.app.gestures().Key(KeyCode::Escape);
  // Still inside the 1.5 s lock, so the next press must change nothing. The further 0.2 s below,
  // together with the frames of the presses, ends the lock.
  world.app.Run(1.3f);
  world.app.Back();
  EXPECT_EQ(Lines("ESC ESC"), 1);
  EXPECT_TRUE(Shown("Canvas/PopUps/exitpopup"));
  world.app.Run(0.2f);
  // Now it closes the question (it is switched off 1.2 s later).
  world.app.Back();
  EXPECT_EQ(Lines("ESC ESC"), 1);
  // Just over the 1.2 s that HidePopUp waits before it switches the question off.
  world.app.Run(1.3f);
  EXPECT_FALSE(Shown("Canvas/PopUps/exitpopup"));
}

TEST_F(Menus, AnotherPopUpIsClosedFirstAndTheQuestionStaysShut) {
  menus()->ShowPopUpMessage("Hi", "there");
  ASSERT_TRUE(Shown("Canvas/PopUps/PopUpMessage"));
  world.app.Back();
  EXPECT_EQ(Lines("ESC pop"), 1);
  EXPECT_EQ(Lines("ESC ESC"), 0);
  EXPECT_FALSE(Shown("Canvas/PopUps/exitpopup"));
  world.app.Run(1.3f);
  EXPECT_FALSE(Shown("Canvas/PopUps/PopUpMessage"));
  // Together with the 1.3 s above this makes 1.6 s, past the 1.5 s lock, so the next press counts
  // and finds no other pop-up open.
  world.app.Run(0.3f);
  world.app.Back();
  EXPECT_EQ(Lines("ESC ESC"), 1);
}

TEST_F(Menus, TheBackKeyActsOnlyInTheOrderDesk) {
  world.Load("MakeDough");
  world.app.Back();
  EXPECT_EQ(Lines("ESC"), 0);
}

TEST_F(Menus, TheExitAnswerYesLeavesForTheLauncherWithoutTheKeptObjects) {
  world.app.Back();
  world.app.Run(0.4f);
  ASSERT_TRUE(world.Tap("exitpopup/AnimationHolder/Body/ButtonYes"));
  // TurnGame2 asks the host for this answer once before it leaves.
  EXPECT_EQ(world.HostCalls("get_UI_Type"), 1);
  for (const char* kept : {"SoundManager_crust", "GameMenager_crust", "AdsManager_crust"})
    EXPECT_EQ(FindKeptObject(kept), nullptr) << kept;
  EXPECT_TRUE(world.RunUntil("MainUI", 0.1f));
  // The flow flags live on for the app run.
  EXPECT_TRUE(GlobalVariables_oven::mainsceneloaded);
  EXPECT_NE(FindKeptObject("GlobalVariables_oven"), nullptr);
}

TEST_F(Menus, NextRequestsTheAdvertsOfItsScene) {
  struct Case {
    const char* scene;
    bool advert;
  };
  for (Case c : {Case{"MakeDough", true}, Case{"MakeSauce", true}, Case{"PaintWithSauce", false},
                 Case{"CheesesAndToppings", true}, Case{"BakeAndSeasonings", false}}) {
    SCOPED_TRACE(c.scene);
    world.Load(c.scene);
    // The host's count runs on through the cases, so each one compares with the count just before
    // its own Next.
    const int before = world.HostCalls("show_Inter_Ad");
    // Set to true on purpose, so that the check below proves GoToNext clears it.
    GlobalVariables_oven::mainSceneToBeLoaded = true;
    menus()->GoToNext();
    EXPECT_FALSE(GlobalVariables_oven::mainSceneToBeLoaded);
    // Read immediately, before the half-second wait of ShowInterstitialSoon can end; "MakeSauce"
    // therefore shows one request here, just like "MakeDough".
    EXPECT_EQ(world.HostCalls("show_Inter_Ad") - before, c.advert ? 1 : 0);
    auto* overlay = world.On<Animator>("TransitionScreenHolder/AnimationHolder");
    world.app.Frames(1);
    EXPECT_TRUE(overlay->GetCurrentAnimatorStateInfo(0).IsName("TransitionShow"));
  }
}

TEST_F(Menus, LoadingByNameReportsAnEmptyOrUnknownName) {
  menus()->LoadScene("");
  EXPECT_TRUE(world.app.Logged("Can't load scene: Level name to set"));
  menus()->LoadScene("NoSuchScene");
  EXPECT_TRUE(world.app.Logged("Can't load scene: Scene 'NoSuchScene'"));
  menus()->LoadSceneAsync("NoSuchScene");
  // Gives a wrongly started asynchronous load the time to show itself before the active scene is
  // checked.
  world.app.Frames(2);
  EXPECT_EQ(world.app.ActiveScene(), "MainScene");
  // The previous scene: nothing from the order desk or the delivery, else the index below.
  menus()->LoadPrevScene();
  world.app.Frames(1);
  EXPECT_EQ(world.app.ActiveScene(), "MainScene");
  world.Load("checkOrderAndDeliverPizza");
  menus()->LoadPrevScene();
  world.app.Frames(1);
  EXPECT_EQ(world.app.ActiveScene(), "checkOrderAndDeliverPizza");
  world.Load("BakeAndSeasonings");
  menus()->LoadPrevScene();
  world.app.Frames(1);
  EXPECT_EQ(world.app.ActiveScene(), "CheesesAndToppings");
  menus()->Next();
  EXPECT_TRUE(world.app.Logged("EEEEEEEEEEEEEEEEEEEEEE"));
}

TEST(TransitionRule, AfterTheLastStepOrWhenAskedTheRingClosesInTheOrderDesk) {
  struct Case {
    int indexOfScene;
    bool toMainScene;
    int next;  // -1: "MainScene"
  };
  // Without a request the index goes up by one, as 6 to 7, and 7 is the last step, giving -1. A
  // request for the order desk wins at any index, so 3 gives -1 and not 4.
  for (Case c : {Case{1, false, 2}, Case{2, false, 3}, Case{5, false, 6}, Case{6, false, 7},
                 Case{7, false, -1}, Case{3, true, -1}, Case{7, true, -1}})
    EXPECT_EQ(TransitionSceneController::NextBuildIndex(c.indexOfScene, c.toMainScene), c.next)
        << c.indexOfScene << " " << c.toMainScene;
}

TEST_F(Menus, TheTransitionSceneLeadsOnOneSecondAfterItStarts) {
  struct Case {
    const char* from;
    bool withoutInterstitial;
    const char* to;
  };
  for (Case c : {Case{"BakeAndSeasonings", false, "checkOrderAndDeliverPizza"},
                 Case{"checkOrderAndDeliverPizza", false, "MainScene"},
                 Case{"MakeSauce", true, "MainScene"}}) {
    SCOPED_TRACE(c.from);
    world.Load(c.from);
    // Marked as shown before, so that the title checked at the end is a replay and not simply that
    // of a first visit.
    world.manager()->MainSceneAlreadyLoadedOnce = true;
    if (c.withoutInterstitial)
      menus()->GoToNextWithoutInterstitial();
    else
      menus()->GoToNext();
    ASSERT_TRUE(world.RunUntil("TransitionScene", 0.6f));
    // The target must not appear within 0.95 s but must within 0.1 s more, which places the
    // one-second wait between 0.95 s and 1.05 s.
    EXPECT_FALSE(world.RunUntil(c.to, 0.95f));
    EXPECT_TRUE(world.RunUntil(c.to, 0.1f));
    // The request has been used up by now, so it cannot send a later transition to the order desk.
    EXPECT_FALSE(GlobalVariables_oven::mainSceneToBeLoaded);
    // Asked for the order desk: it plays its title again, its buttons sliding in.
    if (c.withoutInterstitial) {
      world.app.Frames(2);
      EXPECT_FALSE(world.On<Button>("HomeButton")->interactable);
    }
  }
}

}  // namespace
}  // namespace pizza
