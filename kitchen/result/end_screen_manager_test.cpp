/*
 * Checks the result screen from the outside: each test seeds a run through Open, then reads texts,
 * stored preferences and host calls. Open puts the dish, the records and the failed flag in place
 * before the scene load, because the screen is created by that load and picks them up while
 * opening. Values read straight after Open are therefore those of the opening, before the bar
 * moves; Frames and Run then advance the animation and the scene changes.
 */
#include "kitchen/result/end_screen_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/data/kitchen_data.h"
#include "kitchen/mini_games/quality_manager.h"
#include "kitchen/testing/kitchen_test_app.h"

namespace kitchen {

using namespace gb;
namespace {

const char kBar[] = "Score/ProgressBarHolder/ProgressBar";

struct Result : ::testing::Test {
  testing::KitchenApp k;
  EndScreenManager* screen = nullptr;
  // A Pancakes run (goals 50/70/90, earnings 10/20/40) with these records ends here.
  void Open(std::initializer_list<std::pair<int, const char*>> records, bool failed = false,
            const std::function<void()>& prefs = {}) {
    k.Start();
    // Preferences go in after the app has started and before the scene loads, since opening the
    // screen already compares and stores stars.
    if (prefs) prefs();
    GlobalVariables::dishInCreation = FindDish("Pancakes");
    // Labels may repeat: records with the same label share one row, while each still counts by
    // itself in the score.
    for (auto [q, label] : records) QualityManager::Append(static_cast<Quality>(q), label);
    EndScreenManager::failed = failed;
    k.Load("EndGameScreen");
    screen = SceneObject::Find("EndScreenManager")->GetComponent<EndScreenManager>();
  }
  float Fill() { return k.Find(kBar)->GetComponent<Image>()->fillAmount; }
  bool Popped(int n) {
    return k.Active(std::string(kBar) + "/" + std::to_string(n) + "Star/Popped");
  }
  Button* ButtonAt(const std::string& path) { return k.Find(path)->GetComponent<Button>(); }
};

TEST_F(Result, TheBarFillsToTheRunAndPopsTheStarsItPasses) {
  // 16 of 20 points give 0.8, which passes the goals 50 and 70 but not 90: two stars and the
  // second earning, 20 coins.
  Open({{3, "拖动配料"}, {4, "揉面团"}, {4, "x"}, {5, "y"}});  // finalQuality 0.8
  EXPECT_EQ(k.TextOf("DishFinished/Score/PercentText"), "80%");
  EXPECT_EQ(k.TextOf("DishFinished/Reward/CoinsText"), "20");
  EXPECT_EQ(PlayerPrefs::GetInt("PancakesStars"), 2);  // stored on opening
  EXPECT_EQ(PlayerPrefs::GetInt("StarsAmount"), 2);
  EXPECT_EQ(k.HostCalls("show_Inter_Ad"), 1);
  // The markers sit at goal x 6.67 on the bar.
  EXPECT_NEAR(
      k.Find(std::string(kBar) + "/2Star")->GetComponent<RectTransform>()->anchoredPosition().x,
      70 * 6.67f, 1e-3);
  EXPECT_EQ(Fill(), 0);
  float poppedAt[3] = {-1, -1, -1};
  // The fill at which each star first shows is kept as a share of the run's 0.8, so goal 50 is
  // expected near 0.5 / 0.8 = 0.625 and goal 70 near 0.7 / 0.8 = 0.875. The overshoot to 0.808
  // stays below 0.9, so it can't pop the third star.
  for (int frame = 0; frame < 60 * 7; ++frame) {
    k.Frames(1);
    for (int n = 1; n <= 3; ++n)
      if (poppedAt[n - 1] < 0 && Popped(n)) poppedAt[n - 1] = Fill() / 0.8f;
  }
  EXPECT_NEAR(poppedAt[0], 0.63f, 0.006f);
  EXPECT_NEAR(poppedAt[1], 0.88f, 0.006f);
  EXPECT_LT(poppedAt[2], 0);            // the third never pops
  EXPECT_NEAR(Fill(), 0.808f, 0.001f);  // settles about 1 % above the run
  // The popped stars flew to their places.
  EXPECT_NEAR(k.Find(std::string(kBar) + "/2Star")->transform().position().x,
              k.Find("Score/StarPlaces/Place2")->transform().position().x, 1e-3);
}

TEST_F(Result, TheRowsAreTheMergedRecords) {
  // The second label's 5 and 3 merge into one row of 4. The percentage comes from the three
  // records, 13 / 15 = 0.867; taken from the two rows it would be 9 / 10 and show 90%.
  Open({{5, "拖动配料"}, {5, "揉面团"}, {3, "揉面团"}});
  SceneObject* content = k.Find("DishFinished/DishHolder/Scroll View/Viewport/Content");
  k.Frames(1);  // the template row goes at the end of the frame
  ASSERT_EQ(content->childCount(), 2);
  EXPECT_EQ(k.TextOf("DishFinished/DishHolder/TitleHolder/Title"), "Pancakes");
  SceneObject* second = content->GetChild(1);
  EXPECT_EQ(k.TextOf(second->GetPath() + "/NameOfPhase"), "揉面团");
  EXPECT_TRUE(second->FindChild("QualityTextHolder/Great")->activeSelf());  // (5 + 3) / 2
  EXPECT_FALSE(second->FindChild("QualityTextHolder/Perfect")->activeSelf());
  EXPECT_EQ(k.TextOf("DishFinished/Score/PercentText"), "87%");  // 13 / 15, before merging
}

TEST_F(Result, TakePaysOnceAndTurnsBothRewardButtonsOff) {
  Open({{5, "a"}, {5, "b"}});
  k.Run(6);
  ASSERT_TRUE(k.Tap("Reward/TakeRewardButton"));
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount"), 40);
  EXPECT_FALSE(ButtonAt("Reward/TakeRewardButton")->interactable);
  EXPECT_FALSE(ButtonAt("Reward/DoubleRewardButton")->interactable);
  // Tap still reports true on a button that is no longer interactable, so the unchanged money
  // below is the real check.
  ASSERT_TRUE(k.Tap("Reward/TakeRewardButton"));
  // The direct call goes around the disabled button and so tests the screen's own pay-once rule.
  screen->TakeReward();
  // A video watched after the reward was taken pays nothing either.
  screen->DoubleReward();
  k.WatchVideo();
  k.Run(1);
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount"), 40);
  EXPECT_FALSE(k.Active("Canvas/PopUps/PopUpMessage"));
  EXPECT_TRUE(k.Active("TopUI/BackButton"));
}

TEST_F(Result, ADoubledRewardPaysTwiceTheRewardInPlaceOfIt) {
  Open({{5, "a"}, {5, "b"}});
  k.Run(6);
  ASSERT_TRUE(k.Tap("Reward/DoubleRewardButton"));
  EXPECT_EQ(k.HostCalls("show_Inter_Video_Ad"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount"), 0);
  k.WatchVideo();
  k.Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount"), 80);
  EXPECT_FALSE(k.Active("TopUI/BackButton"));
  EXPECT_FALSE(ButtonAt("Reward/TakeRewardButton")->interactable);
  screen->TakeReward();  // the buttons are off; and a press from code pays nothing
  k.WatchVideo();        // nor another answer
  k.Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount"), 80);
  // The message is due 0.5 s after the payment: 0.45 s is still too early, a further 0.1 s is past
  // it.
  k.Run(0.45f);
  EXPECT_FALSE(k.Active("Canvas/PopUps/PopUpMessage"));
  k.Run(0.1f);  // 0.5 s after the reward
  EXPECT_TRUE(k.Active("Canvas/PopUps/PopUpMessage"));
  EXPECT_EQ(k.TextOf("PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader"), "双倍奖励");
  EXPECT_EQ(k.TextOf("PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextHeader"),
            "  恭喜获得 \n 双倍奖励");
  k.Run(0.3f);
  ASSERT_TRUE(k.Tap("PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk"));
  k.Run(1.35f);
  EXPECT_EQ(k.Scene(), "GroceriesAndRestaurant");
}

TEST_F(Result, NoStarPaysTheIngredientsBack) {
  // 4 of 10 points miss the lowest goal, 50. HasKey is asked instead of the value, so that even a
  // stored zero would fail the test.
  Open({{2, "a"}, {2, "b"}});  // 40 %
  EXPECT_EQ(k.TextOf("DishFinished/Score/PercentText"), "40%");
  EXPECT_EQ(k.TextOf("DishFinished/Reward/CoinsText"), "13");
  EXPECT_FALSE(PlayerPrefs::HasKey("PancakesStars"));
  EXPECT_FALSE(PlayerPrefs::HasKey("StarsAmount"));
}

TEST_F(Result, AWorseReplayPaysItsRewardAndAddsNoStars) {
  // 8 of 10 points earn two stars, fewer than the three stored. The coins follow this run, while
  // the dish's record and the total keep their 3.
  Open({{4, "a"}, {4, "b"}}, false, [] {
    PlayerPrefs::SetInt("PancakesStars", 3);
    PlayerPrefs::SetInt("StarsAmount", 3);
  });
  EXPECT_EQ(k.TextOf("DishFinished/Reward/CoinsText"), "20");
  EXPECT_EQ(PlayerPrefs::GetInt("PancakesStars"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("StarsAmount"), 3);
}

// A screen opened without records scores 0 %, 0 stars and pays the ingredients back.
TEST_F(Result, WithoutRecordsTheRunScoresZero) {
  Open({});
  EXPECT_EQ(k.TextOf("DishFinished/Score/PercentText"), "0%");
  EXPECT_EQ(k.TextOf("DishFinished/Reward/CoinsText"), "13");
  k.Run(6);
  EXPECT_EQ(Fill(), 0);
  EXPECT_FALSE(Popped(1));
}

TEST_F(Result, AFailedRunShowsItsRowsUnderTheFailurePanel) {
  // Two of the three records share a label, so two rows are expected. The interstitial is still
  // requested, but no percentage, stars or bar movement follow.
  Open({{5, "拖动配料"}, {1, "揉面团"}, {1, "揉面团"}}, true);
  EXPECT_TRUE(k.Active("Canvas/DishFailed"));
  EXPECT_TRUE(k.Active("TopUI/ButtonOK"));
  EXPECT_EQ(k.TextOf("DishFailed/DishHolder/TitleHolder/Title"), "Pancakes");
  k.Frames(1);
  EXPECT_EQ(k.Find("DishFailed/DishHolder/Scroll View/Viewport/Content")->childCount(), 2);
  EXPECT_EQ(k.TextOf("DishFinished/Score/PercentText"), "");
  EXPECT_FALSE(PlayerPrefs::HasKey("PancakesStars"));
  EXPECT_EQ(k.HostCalls("show_Inter_Ad"), 1);
  k.Run(6);
  EXPECT_EQ(Fill(), 0);
}

TEST_F(Result, BackReopensTheDishScreenAndMenusTheFocusedPicker) {
  Open({{5, "a"}});
  ASSERT_TRUE(k.Tap("TopUI/BackButton"));
  k.Run(1.4f);
  EXPECT_EQ(k.Scene(), "GroceriesAndRestaurant");
  EXPECT_TRUE(k.Active("DishInformationScreen"));
  EXPECT_EQ(k.TextOf("DishHolder/TitleHolder/Title"), "Pancakes");
  EXPECT_TRUE(QualityManager::qualities->empty());  // the hub's start came after the hook

  GlobalVariables::dishInCreation = FindDish("Pancakes");
  k.Load("EndGameScreen");
  ASSERT_TRUE(k.Tap("Reward/MenusButton"));
  k.Run(1.4f);
  EXPECT_TRUE(k.Active("MenuPicker"));
  EXPECT_FALSE(k.Active("DishInformationScreen"));
}

TEST_F(Result, AHookOnASceneWithoutTheHubOnlyLogs) {
  Open({{5, "a"}});
  // The hook waits for the next scene load, whichever scene that is. HomeScene_chef uses it up, so
  // the later restaurant load opens no dish screen.
  EndScreenManager::LoadDishMenuWhenReturnedToRestaurantScene();
  k.Load("HomeScene_chef");
  EXPECT_TRUE(k.Logged("No GroceriesAndRestaurantManager"));
  k.Load("GroceriesAndRestaurant");  // used up
  EXPECT_FALSE(k.Active("DishInformationScreen"));
}

}  // namespace
}  // namespace kitchen
