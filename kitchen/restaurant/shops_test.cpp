/*
 * Tests the hub's shop, intro tutorial and daily reward pop-up by tapping their buttons in a test
 * app and reading back coins, stock, stored keys and shown objects. StartHub stores the
 * preferences first and loads the hub after them, with the tutorial marked as done unless a case
 * asks for it. Cases that try several stored values build a new app for each value, so that
 * nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kitchen/data/game_balance.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/data/kitchen_data.h"
#include "kitchen/restaurant/daily_coins_reward.h"
#include "kitchen/restaurant/groceries_and_restaurant_manager.h"
#include "kitchen/testing/kitchen_test_app.h"

namespace kitchen {

using namespace gb;
namespace {

const char kGroceryRows[] = "GroceriesHolder/Groceries/ScrollHolder/Scroll View/Viewport/Content/";
const char kApplianceRows[] = "AppliancesHolder/Appliances/ScrollHolder/Content/";

// The hub with `prefs` stored before it loads.
void StartHub(testing::KitchenApp& k, const std::function<void()>& prefs = {},
              bool tutorialDone = true) {
  k.Start();
  if (tutorialDone) PlayerPrefs::SetString("TutorialDone", "AA");
  if (prefs) prefs();
  k.Load("GroceriesAndRestaurant");
  k.Frames(1);
}

struct Shops : ::testing::Test {
  std::unique_ptr<testing::KitchenApp> app = std::make_unique<testing::KitchenApp>();
  // Bound to the first app for the life of the fixture. A case that replaces `app` must declare
  // its own local `k`, because this reference, and the helpers that use it, would then refer to a
  // destroyed app.
  testing::KitchenApp& k = *app;
  void Start(const std::function<void()>& prefs = {}, bool tutorialDone = true) {
    StartHub(k, prefs, tutorialDone);
  }
  Color TextColor(const std::string& path) { return k.Find(path)->GetComponent<Text>()->color; }
  int Coins() { return PlayerPrefs::GetInt("MoneyAmount", 0); }
  void OpenShop() {
    ASSERT_TRUE(k.Tap("BuildingsScreen/ShopButton"));
    k.Run(0.3f);
  }
};

// Channels are compared on the 0 to 255 scale with a tolerance of half a step, which absorbs the
// rounding of the stored fractions.
void ExpectColor(Color c, int r, int g, int b) {
  EXPECT_NEAR(c.r * 255, r, 0.5f);
  EXPECT_NEAR(c.g * 255, g, 0.5f);
  EXPECT_NEAR(c.b * 255, b, 0.5f);
}

// Tests both sides of the price of 40: with 40 coins the pack of 5 is bought and 0 coins remain;
// with 39 neither coins nor stock change.
TEST_F(Shops, AGroceryPackIsBoughtWithExactlyItsPriceAndNotWithOneCoinLess) {
  struct Case {
    int coins;
    bool bought;
  };
  for (Case c : {Case{40, true}, Case{39, false}}) {
    SCOPED_TRACE(c.coins);
    // The old app is destroyed before the next one is built, so two never exist side by side.
    app.reset();
    app = std::make_unique<testing::KitchenApp>();
    testing::KitchenApp& k = *app;
    StartHub(k, [&] { PlayerPrefs::SetInt("MoneyAmount", c.coins); });
    ASSERT_TRUE(k.Tap("BuildingsScreen/ShopButton"));
    k.Run(0.3f);
    std::string cheese = std::string(kGroceryRows) + "Cheese/";
    EXPECT_EQ(k.TextOf(cheese + "InStock"), "已拥有: 0");
    ExpectColor(k.Find(cheese + "InStock")->GetComponent<Text>()->color, 255, 0, 0);
    ExpectColor(k.Find(std::string(kGroceryRows) + "Flour/InStock")->GetComponent<Text>()->color,
                31, 69, 168);
    ASSERT_TRUE(k.Tap(cheese + "BuyBtn"));
    // Hides the fixture's helper of the same name, which would look through the fixture's own `k`.
    auto TextColor = [&](const std::string& path) {
      return k.Find(path)->GetComponent<Text>()->color;
    };
    EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount", 0), c.bought ? 0 : c.coins);
    EXPECT_EQ(FindIngredient("Cheese")->Stock(), c.bought ? 5 : 0);
    EXPECT_EQ(k.TextOf(cheese + "InStock"), c.bought ? "已拥有: 5" : "已拥有: 0");
    // A bought row takes a different colour from a row built with stock, such as Flour's 31, 69,
    // 168 above.
    if (c.bought) ExpectColor(TextColor(cheese + "InStock"), 131, 143, 199);
  }
}

// The blender costs 90, so 100 coins leave 10. Switching to groceries and back shows that
// ownership is read again from the stored key, not just kept on the row that was tapped.
TEST_F(Shops, AnApplianceBoughtShowsAsOwnedAtOnceAndInLaterBuilds) {
  Start([] { PlayerPrefs::SetInt("MoneyAmount", 100); });
  OpenShop();
  ASSERT_TRUE(k.Tap("AppliancesHolder/NotSelected"));
  k.Frames(1);  // the new rows laid out
  std::string blender = std::string(kApplianceRows) + "Blender/";
  EXPECT_FALSE(k.Active(blender + "AlreadyHave"));
  EXPECT_EQ(k.TextOf(blender + "Price"), "90");
  ASSERT_TRUE(k.Tap(blender + "BuyBtn"));
  EXPECT_EQ(Coins(), 10);
  EXPECT_TRUE(k.Active(blender + "AlreadyHave"));
  EXPECT_FALSE(k.Active(blender + "BuyBtn"));
  EXPECT_EQ(PlayerPrefs::GetString("BlenderUNLOCKED"), "yes");
  // A tapped tab's button is off for 0.2 s, so the test waits longer than that between tab
  // changes.
  k.Run(0.3f);
  ASSERT_TRUE(k.Tap("GroceriesHolder/NotSelected"));
  k.Run(0.3f);
  ASSERT_TRUE(k.Tap("AppliancesHolder/NotSelected"));
  k.Frames(1);
  EXPECT_TRUE(k.Active(blender + "AlreadyHave"));
  EXPECT_FALSE(k.Active(blender + "Price"));
}

TEST_F(Shops, ATabsButtonIsOffForAFifthOfASecondAfterATap) {
  Start();
  OpenShop();
  ASSERT_TRUE(k.Tap("AppliancesHolder/NotSelected"));
  Button* tab = k.Find("AppliancesHolder/NotSelected")->GetComponent<Button>();
  EXPECT_FALSE(tab->interactable);
  k.Run(0.1f);
  EXPECT_FALSE(tab->interactable);
  // 0.1 s + 0.15 s = 0.25 s after the tap, past the 0.2 s guard.
  k.Run(0.15f);
  EXPECT_TRUE(tab->interactable);
}

// Follows the steps in order: claiming pays 200, opening the shop stores "TutorialDone", and
// closing the shop sets the in-memory flag and leads to step 3. The back button must then lead
// home again.
TEST_F(Shops, TheTutorialRoadPaysOnceAndEndsWithTheShopClosed) {
  Start({}, false);
  k.Run(0.2f);
  EXPECT_TRUE(k.Active("BuildingsScreen/Tutorial/1"));
  ASSERT_TRUE(k.Tap("BuildingsScreen/Tutorial/1/ClaimButton"));
  EXPECT_EQ(Coins(), 200);
  k.Run(0.2f);
  ASSERT_TRUE(k.Tap("BuildingsScreen/Tutorial/2/GroceriesShop"));
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialDone"));
  EXPECT_TRUE(k.Active("Canvas/GroceriesAndAppliancesShopScreen"));
  ASSERT_TRUE(k.Tap("TopUI/BackButton"));
  EXPECT_FALSE(k.Active("Canvas/GroceriesAndAppliancesShopScreen"));
  EXPECT_TRUE(GlobalVariables::tutorialDone);
  k.Run(0.2f);
  EXPECT_TRUE(k.Active("BuildingsScreen/Tutorial/3"));
  ASSERT_TRUE(k.Tap("TopUI/BackButton"));
  k.Run(1.4f);
  EXPECT_EQ(k.Scene(), "HomeScene_chef");
}

// The gift has its own key, apart from "TutorialDone". Reloading before the shop is opened
// restarts the tutorial, and the second claim moves on to step 2 while the coins stay at 200.
TEST_F(Shops, TheTutorialGiftIsPaidOncePerInstallation) {
  Start({}, false);
  k.Run(0.2f);
  ASSERT_TRUE(k.Tap("BuildingsScreen/Tutorial/1/ClaimButton"));
  EXPECT_EQ(PlayerPrefs::GetString("TutorialCoinsClaimed"), "AA");
  k.Load("GroceriesAndRestaurant");  // left before the shop: the tutorial again
  k.Run(0.2f);
  EXPECT_TRUE(k.Active("BuildingsScreen/Tutorial/1"));
  ASSERT_TRUE(k.Tap("BuildingsScreen/Tutorial/1/ClaimButton"));
  EXPECT_EQ(Coins(), 200);
  k.Run(0.2f);
  EXPECT_TRUE(k.Active("BuildingsScreen/Tutorial/2"));  // the road goes on
}

// The stored key alone keeps the tutorial away; the in-memory flag is still false, as no tutorial
// was finished in this app.
TEST_F(Shops, WithTutorialDoneStoredAFreshAppShowsNoTutorial) {
  Start();
  k.Run(0.2f);
  EXPECT_FALSE(GlobalVariables::tutorialDone);
  for (const char* step : {"1", "2", "3", "4"})
    EXPECT_FALSE(k.Active(std::string("BuildingsScreen/Tutorial/") + step));
  ASSERT_TRUE(k.Tap("RestaurantButton"));
  k.Run(0.6f);
  EXPECT_TRUE(k.Active("MenuPicker"));
}

// Days count from 1 while the stored value counts from 0: 0 marks day 1, and 2 marks days 1 to 3.
// A stored 9 stops at the seven days that exist, and -3 marks none.
TEST_F(Shops, TheDailyPopUpMarksTheDaysUpToTheStoredOneThatExist) {
  struct Case {
    int stored;
    int marked;
  };
  for (Case c : {Case{0, 1}, Case{2, 3}, Case{9, 7}, Case{-3, 0}}) {
    SCOPED_TRACE(c.stored);
    app.reset();
    app = std::make_unique<testing::KitchenApp>();
    testing::KitchenApp& k = *app;
    StartHub(k, [&] { PlayerPrefs::SetInt("DRCurrentDay", c.stored); });
    ASSERT_TRUE(k.Tap("BuildingsScreen/DailyRewardButton"));
    int marked = 0;
    for (int day = 1; day <= 7; ++day)
      marked += k.Active("Holder/Rewards/Day" + std::to_string(day) + "/Mark");
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(PlayerPrefs::GetInt("DRCurrentDay"), c.stored);
    EXPECT_FALSE(PlayerPrefs::GetString("DailyRewardClaimed").empty());
  }
}

// Each showing adds a handler without removing the earlier one; the tap and the direct call make
// two.
TEST_F(Shops, ShowingTheDailyPopUpTwiceLeavesTwoHandlersOnEachButton) {
  Start();
  ASSERT_TRUE(k.Tap("BuildingsScreen/DailyRewardButton"));
  auto* reward = SceneObject::Find("DailyCoinsReward")->GetComponent<DailyCoinsReward>();
  reward->ShowDailyRewardPopUp();
  for (const char* b : {"Holder/TakeReward", "Holder/DoubleReward"})
    EXPECT_EQ(k.Find(b)->GetComponent<Button>()->onClick.runtimeListenerCount(), 2) << b;
  // The doubled reward after the video: the pop-up closes through Take's own bindings.
  k.Run(0.3f);
  ASSERT_TRUE(k.Tap("Holder/DoubleReward"));
  // One tap runs both handlers, so the host is asked for a video twice.
  EXPECT_EQ(k.HostCalls("show_Inter_Video_Ad"), 2);
  k.WatchVideo();
  k.Frames(2);
  EXPECT_FALSE(k.Active("Canvas/PopUps/PopUpDailyReward"));
  EXPECT_TRUE(k.Active("TopUI/BackButton"));
  EXPECT_EQ(k.Find("Holder/TakeReward")->GetComponent<Button>()->onClick.runtimeListenerCount(), 0);
}

}  // namespace
}  // namespace kitchen
