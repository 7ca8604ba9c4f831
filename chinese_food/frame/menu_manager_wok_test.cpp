/*
 * Plays the pop-up manager inside a test app, once from a dish scene and once from the home scene.
 * The tests tap buttons or press the back key, advance the app's clock, and then compare the
 * back-key stack, the input blocker and the active scene. Since animations and input holds depend
 * on time, the lengths passed to Run are part of what is tested.
 */
#include "chinese_food/frame/menu_manager_wok.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/escape_button_manager.h"
#include "chinese_food/frame/level_transition_wok.h"
#include "chinese_food/frame/shop.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/testing/wok_test_app.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "launcher/core/global_value.h"

namespace wok {

using namespace wok::testing;

namespace {

using V = std::vector<std::string>;

bool Blocked() {
  auto* o = gb::SceneObject::Find("BlockAll");
  return o && o->GetComponent<gb::CanvasGroup>()->blocksRaycasts;
}
V& Stack() {
  return EscapeButtonManager::EscapeButonFunctionStack.get();
}
// Find skips inactive objects, so a hit means that the panel is showing, not merely that it exists
// in the scene.
bool Open(const char* popUp) {
  return gb::SceneObject::Find(popUp) != nullptr;
}

// A dish scene, reached from home through the curtain, ready for input.
struct DishScene : ::testing::Test {
  gb::testing::TestApp app{&testing::Scenes()};
  void SetUp() override {
    app.Start();
    // Two seconds outlast the 1.6 second input hold of a first home visit.
    app.Run(2.0f);
    LevelTransition_wok::Instance.get()->HideSceneAndLoadNext("SweetDumplingsDough");
    app.Run(2.5f);
    ASSERT_EQ(app.ActiveScene(), "SweetDumplingsDough");
    // Each dish test starts from this one entry; the expected stacks below build on it.
    ASSERT_EQ(Stack(), V{"ButtonHomeClicked"});
  }
  void Back() { app.Back(); }
  MenuManager_wok& Menus() { return *MenuManager_wok::Instance.get(); }
};

TEST_F(DishScene, BackOpensTheConfirmPopUpAndBackAgainConfirms) {
  Back();
  EXPECT_TRUE(Open("PopUpAreYouSure"));
  // The key press used up ButtonHomeClicked before the pop-up pushed its own entry, so one entry
  // is left, not two.
  EXPECT_EQ(Stack(), V{"ButtonHomeYesClicked"});
  app.Run(1.0f);
  Back();  // still locked
  EXPECT_EQ(app.ActiveScene(), "SweetDumplingsDough");
  // The second press came 1.0 second after the first and was ignored; the third comes at 2.1
  // seconds and is accepted.
  app.Run(1.1f);
  Back();
  app.Run(1.3f);
  EXPECT_EQ(app.ActiveScene(), "HomeScene_wok");
}

// The two ways in differ on the stack. A tap leaves the home entry below the confirm entry, and No
// uncovers it. The back key consumes the home entry first, so No has to bring it back. Both must
// end with exactly one ButtonHomeClicked.
TEST_F(DishScene, NoAfterTheHomeButtonOrTheBackKeyLeavesOneHomeEntry) {
  ASSERT_TRUE(testing::Tap(app, "Menus/ButtonHome"));
  EXPECT_EQ(Stack(), (V{"ButtonHomeClicked", "ButtonHomeYesClicked"}));
  app.Run(0.6f);
  ASSERT_TRUE(testing::Tap(app, "ButtonNo"));
  EXPECT_EQ(Stack(), V{"ButtonHomeClicked"});
  app.Run(1.0f);
  EXPECT_FALSE(Open("PopUpAreYouSure"));
  Back();
  EXPECT_EQ(Stack(), V{"ButtonHomeYesClicked"});
  app.Run(0.6f);
  ASSERT_TRUE(testing::Tap(app, "ButtonNo"));
  EXPECT_EQ(Stack(), V{"ButtonHomeClicked"});
  app.Run(2.0f);
  Back();
  EXPECT_TRUE(Open("PopUpAreYouSure"));
}

TEST_F(DishScene, PopUpsBlockInputWhileTheirAnimationsRun) {
  gb::SceneObject* pause = gb::SceneObject::Find("Canvas")->FindChild("PopUps/PopUpPause");
  Menus().ShowPopUpMenu(pause);
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(MenuManager_wok::activeMenu.get(), "PopUpPause");
  app.Run(0.4f);
  EXPECT_FALSE(Blocked());
  Menus().ClosePopUpMenu(pause);
  EXPECT_TRUE(Blocked());
  EXPECT_EQ(MenuManager_wok::activeMenu.get(), "");
  // Closing has only begun: the panel stays active until its animation ends and MenuClosed runs,
  // which the next 0.4 seconds cover.
  EXPECT_TRUE(pause->activeSelf());
  app.Run(0.4f);
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(pause->activeSelf());
}

// Opening PopUpPause leaves the stack as it was, while ClosePopUpMenu pops the last entry whatever
// it is. With just the scene's entry there, the stack ends empty.
TEST_F(DishScene, ThePausePopUpPushesNothingAndItsCloseTakesTheSceneEntry) {
  gb::SceneObject* pause = gb::SceneObject::Find("Canvas")->FindChild("PopUps/PopUpPause");
  Menus().ShowPopUpMenu(pause);
  EXPECT_EQ(Stack(), V{"ButtonHomeClicked"});
  Menus().ClosePopUpMenu(pause);
  EXPECT_TRUE(Stack().empty());
}

TEST_F(DishScene, TheMessagePopUpIsClosedByTheBackKeyThroughItsOwnEntry) {
  Menus().ShowPopUpMessageTitleText("Sorry");
  // Setting the title alone must not open the panel; the message call does that.
  EXPECT_FALSE(Open("PopUpMessage"));
  Menus().ShowPopUpMessageCustomMessageText("Video is currently unavailable");
  EXPECT_TRUE(Open("PopUpMessage"));
  auto text = [](const char* path) {
    return gb::SceneObject::Find(path)->GetComponent<gb::Text>()->text;
  };
  EXPECT_EQ(text("HeaderHolder/TextHeader"), "Sorry");
  EXPECT_EQ(text("TextBG/TextMessage"), "Video is currently unavailable");
  // Opened twice, it keeps one entry.
  Menus().ShowPopUpDialog("Again", "and again");
  EXPECT_EQ(Stack(), (V{"ButtonHomeClicked", "ClosePopUpMenuEsc*PopUpMessage"}));
  app.Run(0.5f);
  Back();
  EXPECT_EQ(Stack(), V{"ButtonHomeClicked"});
  app.Run(0.5f);
  EXPECT_FALSE(Open("PopUpMessage"));
}

TEST_F(DishScene, AStaleCloseEntryNoLongerKillsTheBackKey) {
  gb::SceneObject* message = gb::SceneObject::Find("Canvas")->FindChild("PopUps/PopUpMessage");
  Menus().ShowPopUpMenu(message);
  // The panel vanishes while its close entry is still on top. One key press then has to get past
  // that entry and run ButtonHomeClicked below it, which leaves only the confirm entry.
  message->SetActive(false);  // gone without its close
  app.Run(0.5f);
  Back();
  EXPECT_TRUE(Open("PopUpAreYouSure"));
  EXPECT_EQ(Stack(), V{"ButtonHomeYesClicked"});
}

TEST_F(DishScene, TheConfirmPopUpShowsItsAdvertFrameAFrameLater) {
  ASSERT_TRUE(testing::Tap(app, "Menus/ButtonHome"));
  // ActivateAdFrame waits for the next frame, so the frame is still hidden right after the tap.
  EXPECT_FALSE(Open("AnimationHolder/NativeAdWithCover"));
  app.Frames(1);
  EXPECT_TRUE(Open("AnimationHolder/NativeAdWithCover"));
  EXPECT_TRUE(Open("NativeAdWithCover/LoadingHolder"));
}

TEST_F(DishScene, DirectLoadsLogTheirFailures) {
  Menus().LoadScene("");
  Menus().LoadScene("Nowhere");
  Menus().LoadSceneAsync("Nowhere");
  app.Frames(3);
  EXPECT_TRUE(app.Logged("Can't load scene: Level name to set"));
  // The synchronous and the asynchronous load each log once for the unknown name, with the same
  // beginning.
  EXPECT_EQ(app.LogCount("Can't load scene: Scene 'Nowhere'"), 2);
  EXPECT_EQ(app.ActiveScene(), "SweetDumplingsDough");
}

struct Home : ::testing::Test {
  gb::testing::TestApp app{&testing::Scenes()};
  void SetUp() override {
    app.Start();
    app.Run(2.0f);
  }
};

TEST_F(Home, TheFirstVisitIgnoresTouchesForOnePointSixSeconds) {
  // The fixture's own app has already run past the hold, so a fresh one is started. The tap at 1.4
  // seconds falls inside the 1.6 second hold and changes nothing; the one at 3.4 seconds goes
  // through.
  gb::testing::TestApp fresh{&testing::Scenes()};
  fresh.Start();
  fresh.Run(1.4f);
  ASSERT_TRUE(testing::Tap(fresh, "ButtonPlay"));
  fresh.Run(2.0f);
  EXPECT_EQ(fresh.ActiveScene(), "HomeScene_wok");
  ASSERT_TRUE(testing::Tap(fresh, "ButtonPlay"));
  fresh.Run(1.5f);
  EXPECT_EQ(fresh.ActiveScene(), "SelectMiniGame");
}

TEST_F(Home, BackToTheLauncherDestroysTheKeptObjectsAndAReturnHasNoHold) {
  launcher::GlobalValue::UITpyeAppear = 2;
  ASSERT_TRUE(testing::Tap(app, "ButtonBack"));
  EXPECT_EQ(app.host().CountCalls("get_UI_Type"), 1);
  for (const char* kept :
       {"SoundManager_wok", "AdsManager_wok", "GlobalVariables_wok", "Transition"})
    EXPECT_FALSE(gb::SceneObject::Find(kept)) << kept;
  // These two outlive the way back to the launcher, so the return below must not add a second copy
  // of either.
  EXPECT_TRUE(gb::SceneObject::Find("EscapeButtonManager"));
  EXPECT_TRUE(gb::SceneObject::Find("Shop"));
  app.Frames(1);
  EXPECT_EQ(app.ActiveScene(), "MainUI2");
  // Back in the game: the kept objects come again, once each, and the home screen is free.
  gb::SceneManager::LoadScene("HomeScene_wok");
  app.Frames(2);
  // SetUp ran past the half second after which bFirstLoadMainScene drops, so this visit starts
  // without a hold.
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(gb::FindObjectsOfType<EscapeButtonManager>().size(), 1u);
  EXPECT_EQ(gb::FindObjectsOfType<Shop>().size(), 1u);
  EXPECT_EQ(gb::FindObjectsOfType<SoundManager_wok>().size(), 1u);
  EXPECT_TRUE(gb::SceneObject::Find("Transition"));
  EXPECT_EQ(Stack(), V{"ExitGame"});
}

}  // namespace

}  // namespace wok
