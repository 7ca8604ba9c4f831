/*
 * Drives MenuManager and Toast inside whole kitchen scenes and judges them by what ends up
 * visible: active objects, label texts, host calls, stored preferences, log lines and the loaded
 * scene. Each test begins with Start, which loads a scene and fetches the shell from its "Canvas";
 * game time is then moved on by hand with k.Run or k.Frames, so delayed closes and loads can be
 * checked just before and just after they fall due.
 */
#include "kitchen/frame/menu_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "kitchen/data/game_balance.h"
#include "kitchen/frame/menu.h"
#include "kitchen/frame/toast.h"
#include "kitchen/testing/kitchen_test_app.h"

namespace kitchen {

using namespace gb;
namespace {

const char kDialog[] = "Canvas/PopUps/PopUpDialog";
// Title and message labels are both called "TextHeader", so the path has to run through
// HeaderHolder or ContentHolder to tell them apart.
const char kDialogTitle[] = "PopUpDialog/AnimationHolder/Body/HeaderHolder/TextHeader";
const char kDialogText[] = "PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextHeader";
const char kMessage[] = "Canvas/PopUps/PopUpMessage";

struct Shell : ::testing::Test {
  testing::KitchenApp k;
  MenuManager* menus = nullptr;
  // The scene must hold a "Canvas", since the lookup is used unchecked. `menus` belongs to the
  // scene just loaded; a test that moves on to another scene has to fetch it again.
  void Start(const std::string& scene = "GroceriesAndRestaurant") {
    k.Start(scene);
    menus = SceneObject::Find("Canvas")->GetComponent<MenuManager>();
  }
  Button* ButtonAt(const std::string& path) { return k.Find(path)->GetComponent<Button>(); }
};

// Reopening does not withdraw the switch-off that the close has already queued. With the close at
// 0 s and the reopening at 0.5 s, the pop-up is still on at 1.25 s and off at 1.35 s.
TEST_F(Shell, APopUpReopenedWithinTheCloseIsStillSwitchedOff) {
  Start();
  SceneObject* message = k.Find(kMessage);
  menus->ShowPopUpMenu(message);
  EXPECT_TRUE(message->activeSelf());
  EXPECT_TRUE(message->GetComponent<Menu>()->IsOpen());
  menus->ClosePopUpMenu(message);
  EXPECT_FALSE(message->GetComponent<Menu>()->IsOpen());
  k.Run(0.5f);
  menus->ShowPopUpMenu(message);
  k.Run(0.75f);
  EXPECT_TRUE(message->activeSelf());
  k.Run(0.1f);  // 1.3 s after the close
  EXPECT_FALSE(message->activeSelf());
}

// No time passes between these calls, so the previous panel goes off within ShowMenu itself,
// unlike a pop-up, whose object stays on for 1.3 s after its close.
TEST_F(Shell, ShowMenuClosesTheCurrentPanel) {
  Start();
  SceneObject* message = k.Find(kMessage);
  SceneObject* dialog = k.Find(kDialog);
  menus->ShowMenu(message);  // nothing current: only opens
  EXPECT_TRUE(message->activeSelf());
  menus->ShowMenu(dialog);
  EXPECT_FALSE(message->activeSelf());
  EXPECT_FALSE(message->GetComponent<Menu>()->IsOpen());
  EXPECT_TRUE(dialog->GetComponent<Menu>()->IsOpen());
  menus->CloseMenu(dialog);
  EXPECT_FALSE(dialog->activeSelf());
}

// Follows the offer from flag to payment: without the flag no dialog opens, Yes only sends the
// request to the host, and the coins arrive once the video is reported as watched. The stored
// amount goes from 0 to 100, then to 200 when the same request is made again without a new offer.
TEST_F(Shell, TheCoinOfferNeedsTheHostsVideoFlagAndPaysOnTheWatchedVideo) {
  Start();
  menus->WatchVideoForCoins();  // "videoAppear" is 0
  EXPECT_FALSE(k.Find(kDialog)->activeSelf());

  PlayerPrefs::SetInt("videoAppear", 1);
  menus->WatchVideoForCoins();
  EXPECT_TRUE(k.Find(kDialog)->activeSelf());
  EXPECT_EQ(k.TextOf(kDialogTitle), "免费视频");
  EXPECT_EQ(k.TextOf(kDialogText), "获取100金币");
  k.Run(0.3f);  // it opens
  EXPECT_TRUE(k.Tap("PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes"));
  EXPECT_EQ(k.HostCalls("show_Inter_Video_Ad"), 1);
  // The last host call carries 12, the same request number that the direct "CallVideo" message
  // below uses to earn the reward a second time.
  EXPECT_EQ(k.app().host().calls().back().arg, MethodArg(12));
  EXPECT_EQ(GameBalance::CurrentAmount(), 0);  // nothing before the video was watched
  k.WatchVideo();
  k.Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount"), 100);
  k.Run(1.4f);  // Yes also closes the dialog through the scene's binding
  EXPECT_FALSE(k.Find(kDialog)->activeSelf());
  // Until another offer replaces it, every later reward of request 12 pays again.
  MainCameraObject()->SendMessage("CallVideo", 12);
  k.WatchVideo();
  k.Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount"), 200);
}

TEST_F(Shell, TheDialogsNoOnlyCloses) {
  Start();
  PlayerPrefs::SetInt("videoAppear", 1);
  menus->WatchVideoForCoins();
  k.Run(0.3f);
  EXPECT_TRUE(k.Tap("PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonNo"));
  // 1.4 s outlasts the 1.3 s for which a closing pop-up's object stays active.
  k.Run(1.4f);
  EXPECT_FALSE(k.Find(kDialog)->activeSelf());
  EXPECT_EQ(k.HostCalls("show_Inter_Video_Ad"), 0);
}

// The two actions add different amounts so that the total tells which of them ran: 10 means only
// the second, 11 would mean that both listeners were still attached.
TEST_F(Shell, TheMessagePopUpsTextsAndItsOkAction) {
  Start();
  int ok = 0;
  menus->ShowPopUpMessage("T", "M", [&] { ++ok; });
  EXPECT_EQ(k.TextOf("PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader"), "T");
  menus->ShowPopUpMessage("T2", "M2", [&] { ok += 10; });  // replaces the first action
  k.Run(0.3f);
  EXPECT_TRUE(k.Tap("PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk"));
  EXPECT_EQ(ok, 10);
  menus->ShowVideoNotReadyPopUp();
  EXPECT_EQ(k.TextOf("PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader"),
            "Video not ready.");
  EXPECT_EQ(k.TextOf("PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextHeader"),
            "Video not ready. Please try again later.");
}

TEST_F(Shell, TheTransitionShowsFor1_3SecondsAndRemembersTheScene) {
  Start();
  menus->LoadSceneWithComingTransition("EndGameScreen");
  EXPECT_TRUE(k.Active("Canvas/Transition"));
  // 1.28 s falls just short of the 1.3 s delay and the next 0.05 s passes it, so the pair of
  // checks brackets the moment of the load.
  k.Run(1.28f);
  EXPECT_EQ(k.Scene(), "GroceriesAndRestaurant");
  k.Run(0.05f);
  EXPECT_EQ(k.Scene(), "EndGameScreen");
  EXPECT_EQ(MenuManager::lastScene.get(), "GroceriesAndRestaurant");
  EXPECT_FALSE(k.Active("Canvas/Transition"));  // the next scene brings its own, hidden

  // The earlier pointer belonged to the scene that has been left, so the shell is fetched from the
  // new "Canvas".
  menus = SceneObject::Find("Canvas")->GetComponent<MenuManager>();
  menus->LoadSceneWithComingTransitionAndInterstitial("GroceriesAndRestaurant");
  k.Run(1.28f);
  EXPECT_EQ(k.Scene(), "EndGameScreen");
  // The load is still pending here, yet lastScene already names the scene being left: this
  // transition records it before its wait of 1 s + 0.3 s is over.
  EXPECT_EQ(MenuManager::lastScene.get(), "EndGameScreen");
  k.Run(0.05f);
  EXPECT_EQ(k.Scene(), "GroceriesAndRestaurant");
}

TEST_F(Shell, LoadsThatCannotHappenAreLogged) {
  Start();
  menus->LoadScene("");
  EXPECT_TRUE(k.Logged("Can't load scene: Level name to set"));
  menus->LoadScene("NoSuchScene");
  EXPECT_TRUE(k.Logged("Can't load scene: Scene 'NoSuchScene'"));
  menus->LoadSceneAsync("");
  // Counts both refusals of an empty name, the one from LoadScene above and the one from
  // LoadSceneAsync.
  EXPECT_EQ(k.LogCount("Can't load scene: Level name to set"), 2);
  k.Frames(2);
  EXPECT_EQ(k.Scene(), "GroceriesAndRestaurant");
}

TEST_F(Shell, SmallOperations) {
  Start();
  menus->RateNoThanks();
  EXPECT_EQ(PlayerPrefs::GetString("RateNoThanks"), "clicked");
  SceneObject* message = k.Find(kMessage);
  menus->DisableObject(message);  // already off: nothing, no line
  EXPECT_FALSE(k.Logged("Disable Object"));
  menus->EnableObject(message);
  EXPECT_TRUE(message->activeSelf());
  menus->DisableObject(message);
  EXPECT_TRUE(k.Logged("Disable Object"));
  // The flag is declared true, so false shows that it has been cleared by the time the shell is
  // running.
  EXPECT_FALSE(MenuManager::justStarted);
}

// Stored layout 3 leads to "MainUI". The two kept objects would outlive a scene change, so they
// are checked right after the call, before the frame that brings in the new scene.
TEST_F(Shell, LeavingForTheLauncherWithAStrangeLayoutOpensMainUI) {
  Start("HomeScene_chef");
  PlayerPrefs::SetInt("uiTpyeAppear", 3);
  menus->BackGame1();
  EXPECT_EQ(k.HostCalls("get_UI_Type"), 1);
  EXPECT_FALSE(FindKeptObject("SoundManager_chef"));
  EXPECT_FALSE(FindKeptObject("AdsManager_chef"));
  k.Frames(1);
  EXPECT_EQ(k.Scene(), "MainUI");
}

struct ToastTest : Shell {
  // Reads the reference that Toast::Awake stores, so it is of use only once Start has loaded a
  // scene with a toast.
  Toast* toast() { return Toast::Instance->get(); }
};

// Show(4) at 0 s is due to hide at 3 s and Show(2) at 1 s is due at 4 s. Both timers act on the
// same background, so at 3.05 s the first one takes the second badge away after only 2.05 s.
TEST_F(ToastTest, AnEarlierTimerHidesALaterBadgeUnlessTheToastStays) {
  Start("DragTheIngredients");  // no dish run: the manager leaves the scene as it is
  ASSERT_NE(toast(), nullptr);
  toast()->Show(4);
  EXPECT_TRUE(k.Active("ToastBg/Great"));
  k.Run(1);
  toast()->Show(2);
  EXPECT_FALSE(k.Active("ToastBg/Great"));
  EXPECT_TRUE(k.Active("ToastBg/OK"));
  k.Run(2.05f);  // the first badge's 3 s are over
  EXPECT_FALSE(k.Active("Toast/ToastBg"));

  toast()->Show(1);
  Toast::Stay();
  // Runs from 3.05 s to 6.55 s, past the leftover timer at 4 s and this badge's own at 6.05 s;
  // both find `done` set and leave the toast up.
  k.Run(3.5f);
  EXPECT_TRUE(k.Active("ToastBg/Failed"));
  toast()->Reset();
  EXPECT_FALSE(Toast::done);
  EXPECT_FALSE(k.Active("Toast/ToastBg"));
}

}  // namespace
}  // namespace kitchen
