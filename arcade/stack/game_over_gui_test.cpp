/*
 * Plays the stacking scene through drops and button taps and checks its screens: coins, best score
 * and interstitials at a game over, the host-flagged buttons, the delayed closing and the shop
 * overlay. StackScreens looks objects up by their scene names, so the tests depend on those names.
 */
#include <gtest/gtest.h>

#include "arcade/stack/gui_canvas.h"
#include "arcade/testing/stack_scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "launcher/core/global_value.h"

namespace arcade {
namespace {

using namespace gb;
using launcher::GlobalValue;
using testing::StackScene;

struct StackScreens : StackScene {
  GameOverGUI* over() { return Find<GameOverGUI>("GameOverGui"); }
  std::string TextOf(const char* name) { return Find<Text>(name)->text; }
  // A run of `perfect` perfect drops, then a miss, then the screen's buttons.
  void Run(int perfect) {
    for (int i = 0; i < perfect; ++i) DropAt(0);
    DropAt(3);
    app.Run(1.5f);
  }
};

TEST_F(StackScreens, EachGameOverPaysItsScoreOnceAndShowsTheBestBeforeItsRun) {
  PlayerPrefs::SetInt("HIGHSCORE", 10);
  PlayerPrefs::SetInt("Coin", 7);
  // Loads the scene again so that it starts from the two values just stored.
  Reload();
  StartRun();
  Run(15);
  EXPECT_EQ(TextOf("RankScore"), "15");
  EXPECT_EQ(TextOf("TotalRankScore"), "历史最高得分: 10");
  EXPECT_EQ(TextOf("AwardText"), "获得15金币");
  EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), 22);
  EXPECT_EQ(PlayerPrefs::GetInt("HIGHSCORE", 0), 15);
  EXPECT_EQ(app.host().CountCalls("show_Inter_Ad"), 1);
  EXPECT_EQ(TextOf("RankText"), ShowBeyond(BeyondPeriods(), 15, over()->RankPercent));
  // Opening the screen again for the same game over pays nothing (the interstitial shows again).
  auto* screens = Find<GUIManager>("GameManager");
  screens->activateInGameGUI();
  // Outlasts the 0.5 s closing delay. The screen must really go inactive, or reopening it would
  // not run OnEnable and the ad count would stay at 1.
  app.Run(0.6f);
  ASSERT_FALSE(Active("GameOverGui"));
  screens->activateGameOverGUI();
  EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), 22);
  EXPECT_EQ(app.host().CountCalls("show_Inter_Ad"), 2);
  app.Run(1.5f);

  ASSERT_TRUE(app.Tap("OnRetryButtonClick"));
  app.Run(0.6f);
  Run(5);
  EXPECT_EQ(TextOf("RankScore"), "5");
  EXPECT_EQ(TextOf("TotalRankScore"), "历史最高得分: 15");
  // The 22 coins from before plus this run's 5.
  EXPECT_EQ(PlayerPrefs::GetInt("Coin", 0), 27);
  EXPECT_EQ(app.host().CountCalls("show_Inter_Ad"), 3);
}

TEST_F(StackScreens, TheVideoAndRatingButtonsFollowTheHostsFlags) {
  // Set before the run because the game-over screen applies the flags in OnEnable.
  GlobalValue::VideoAppear = 0;
  GlobalValue::CommentAppear = 1;
  StartRun();
  Run(1);
  EXPECT_FALSE(Active("VideoBtn"));
  ASSERT_TRUE(Active("CommentBtn"));
  ASSERT_TRUE(app.Tap("CommentBtn"));
  EXPECT_EQ(app.host().CountCalls("show_Cm_Dialog"), 1);
}

TEST_F(StackScreens, OpeningAScreenClosesTheOthersAfterTheirDelay) {
  auto* title = Find<GUICanvas>("MainMenuGui");
  ASSERT_TRUE(app.Tap("onTapToStart"));
  // The title plays its disappear effects and goes 0.5 s later; the closed game-over screen
  // was closed once more without harm.
  EXPECT_TRUE(title->isDeactivating);
  EXPECT_TRUE(Active("MainMenuGui"));
  EXPECT_FALSE(Find<Button>("onTapToStart")->interactable);
  // 0.45 s falls just short of the 0.5 s delay, and the 0.1 s below carries it past.
  app.Run(0.45f);
  EXPECT_TRUE(Active("MainMenuGui"));
  app.Run(0.1f);
  EXPECT_FALSE(Active("MainMenuGui"));
  EXPECT_TRUE(Active("InGameGui"));
  EXPECT_FALSE(Active("GameOverGui"));
  // Leaving out the first letter matches both "Error" and "error".
  EXPECT_FALSE(app.Logged("rror"));
}

TEST_F(StackScreens, TheShopHidesTheScreensWithoutChangingThem) {
  app.Run(1);
  ASSERT_TRUE(app.Tap("activateShopGUI"));
  EXPECT_TRUE(Active("shopGUI"));
  // Only the Canvas component is switched off. The screen object stays active, so coming back from
  // the shop does not run its OnEnable again.
  EXPECT_FALSE(Find<Canvas>("MainMenuGui")->enabled());
  EXPECT_TRUE(Active("MainMenuGui"));
  ASSERT_TRUE(app.Tap("deactivateShopGUI"));
  EXPECT_FALSE(Active("shopGUI"));
  EXPECT_TRUE(Find<Canvas>("MainMenuGui")->enabled());
  ASSERT_TRUE(app.Tap("onTapToStart"));
  EXPECT_TRUE(player()->GameEnabled);
}

}  // namespace
}  // namespace arcade
