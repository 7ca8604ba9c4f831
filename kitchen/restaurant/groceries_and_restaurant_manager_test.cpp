/*
 * Drives the restaurant hub through a test app: taps and direct controller calls go in, and the
 * checks read scene objects, stored PlayerPrefs and recorded host calls. The cases cover the back
 * button, the locking and reveal of menu cards, the arrow pager, and the dish screen with its
 * purchases, free groceries and start of a run. Preferences are stored between the app's start and
 * the hub's load, so the hub finds them from its first frame on. Several waits stop just before
 * and just after a delay, so changing that delay breaks the matching case.
 */
#include "kitchen/restaurant/groceries_and_restaurant_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "kitchen/data/game_balance.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/data/kitchen_data.h"
#include "kitchen/mini_games/quality_manager.h"
#include "kitchen/restaurant/item_snapper_on_arrow.h"
#include "kitchen/result/end_screen_manager.h"
#include "kitchen/testing/kitchen_test_app.h"

namespace kitchen {

using namespace gb;
namespace {

// Rows of the dish screen's list. A dish that needs an appliance shows it in row 0 and its
// ingredients from row 1 on; otherwise row 0 is the first ingredient.
const char kRow0[] = "DishHolder/Content/Item0";
const char kRow1[] = "DishHolder/Content/Item1";

// `hub` is null until Start has loaded the scene, and it points into that scene, so it must not be
// used after a step that leaves the hub.
struct Hub : ::testing::Test {
  testing::KitchenApp k;
  GroceriesAndRestaurantManager* hub = nullptr;
  // `prefs` are stored before the hub loads; the intro tutorial has been played.
  void Start(const std::function<void()>& prefs = {}) {
    k.Start();
    PlayerPrefs::SetString("TutorialDone", "AA");
    if (prefs) prefs();
    k.Load("GroceriesAndRestaurant");
    k.Frames(1);
    hub = SceneObject::Find("GroceriesAndRestaurantManager")
              ->GetComponent<GroceriesAndRestaurantManager>();
  }
  void OpenPicker() {
    ASSERT_TRUE(k.Tap("RestaurantButton"));
    k.Run(0.6f);
  }
  void Back() { ASSERT_TRUE(k.Tap("TopUI/BackButton")); }
  Button* ButtonAt(const std::string& path) { return k.Find(path)->GetComponent<Button>(); }
  Color TextColor(const std::string& path) { return k.Find(path)->GetComponent<Text>()->color; }
  // The shown children of a holder, by index.
  std::vector<int> Shown(const std::string& path) {
    std::vector<int> out;
    SceneObject* holder = k.Find(path);
    for (int i = 0; i < holder->childCount(); ++i)
      if (holder->GetChild(i)->activeSelf()) out.push_back(i);
    return out;
  }
};

// The one back button gets a new handler with each screen, so a tap undoes one step: menu or dish
// screen to picker, picker to buildings, buildings to the home scene.
TEST_F(Hub, TheBackButtonChain) {
  Start();
  OpenPicker();
  EXPECT_TRUE(k.Active("MenuPicker"));
  Back();  // hides the picker
  EXPECT_FALSE(k.Active("MenuPicker"));
  EXPECT_EQ(k.Scene(), "GroceriesAndRestaurant");

  OpenPicker();
  hub->OpenMenu(FindMenu("Breakfast"));
  EXPECT_TRUE(k.Active("Canvas/Menu"));
  Back();  // hides the single-menu screen
  EXPECT_FALSE(k.Active("Canvas/Menu"));
  // Leaving the menu screen also puts the picker's handler back on the button; without that the
  // next tap could not hide the picker.
  EXPECT_TRUE(k.Active("MenuPicker"));
  Back();  // then as from the picker
  EXPECT_FALSE(k.Active("MenuPicker"));

  OpenPicker();
  ASSERT_TRUE(k.Tap("Breakfast/MenuUnlocked/MenuHolder/Scroll View/Viewport/Content/Pancakes"));
  EXPECT_TRUE(k.Active("DishInformationScreen"));
  Back();  // the rows refreshed, the dish screen hidden 0.2 s later
  k.Run(0.15f);
  EXPECT_TRUE(k.Active("DishInformationScreen"));
  k.Run(0.1f);
  EXPECT_FALSE(k.Active("DishInformationScreen"));
  Back();
  EXPECT_FALSE(k.Active("MenuPicker"));
  Back();  // and home
  k.Run(1.4f);
  EXPECT_EQ(k.Scene(), "HomeScene_chef");
}

// No screen has been opened, so this checks the handler the hub installs when it starts, not one
// restored by a back step.
TEST_F(Hub, TheBuildingsScreensBackLeadsHome) {
  Start();
  Back();
  k.Run(1.4f);
  EXPECT_EQ(k.Scene(), "HomeScene_chef");
}

// The first menu needs no stars, and opening the picker stores its key as "y". Each later card
// stays locked and names the menu just before it, so Dinner asks for stars in Lunch, not in
// Breakfast.
TEST_F(Hub, TheFirstPickerShowsTheFirstMenuAndLocksTheOthers) {
  Start();
  OpenPicker();
  EXPECT_EQ(PlayerPrefs::GetString("Breakfast"), "y");
  SceneObject* cards = k.Find("MenuPicker/MenusHolder/Content");
  ASSERT_EQ(cards->childCount(), 3);
  EXPECT_EQ(cards->GetChild(0)->name(), "Breakfast");
  EXPECT_EQ(cards->GetChild(2)->name(), "Dinner");
  EXPECT_FALSE(k.Active("Breakfast/MenuLocked"));
  EXPECT_EQ(k.TextOf("Breakfast/MenuUnlocked/MenuHolder/TitleHolder/Title"), "Breakfast");
  EXPECT_TRUE(k.Find("Lunch/MenuLocked")->activeSelf());
  EXPECT_EQ(k.TextOf("Lunch/MenuLocked/Text"), "需要 3 星 Breakfast 解锁菜单");
  EXPECT_EQ(k.TextOf("Dinner/MenuLocked/Text"), "需要 3 星 Lunch 解锁菜单");
  // Rows: named after their dishes; Bread lacks cheese and the oven, Omelette has all it needs.
  const std::string rows = "Breakfast/MenuUnlocked/MenuHolder/Scroll View/Viewport/Content/";
  SceneObject* content = k.Find("Breakfast/MenuUnlocked/MenuHolder/Scroll View/Viewport/Content");
  ASSERT_EQ(content->childCount(), 3);
  EXPECT_EQ(k.TextOf(rows + "Pancakes/Name"), "Pancakes");
  EXPECT_EQ(content->GetChild(2)->name(), "Omelette");
  EXPECT_TRUE(k.Find(rows + "Omelette/CheckHolder/Yes")->activeSelf());
  EXPECT_EQ(k.TextOf(rows + "Pancakes/MaxReward"), "40");
  EXPECT_TRUE(k.Find(rows + "Pancakes/CheckHolder/Yes")->activeSelf());
  EXPECT_FALSE(k.Find(rows + "Pancakes/IconBg/NotEnoughIngredients")->activeSelf());
  EXPECT_TRUE(k.Find(rows + "Bread/CheckHolder/No")->activeSelf());
  EXPECT_TRUE(k.Find(rows + "Bread/IconBg/NotEnoughIngredients")->activeSelf());
  // Locked cards get their rows too.
  EXPECT_TRUE(k.Find("Lunch/MenuUnlocked/MenuHolder/Scroll View/Viewport/Content/Salad"));
}

// Three stars on one dish meet Lunch's demand for 3 Breakfast stars. The "Lunch" key separates a
// revealed menu from a newly unlocked one: the plain picker leaves key and overlay alone, and the
// focus call plays the reveal and writes the key.
TEST_F(Hub, ANewlyUnlockedMenuIsRevealedOnceByTheFocus) {
  Start([] { PlayerPrefs::SetInt("PancakesStars", 3); });
  OpenPicker();  // opened by a button: the reveal is still due
  EXPECT_TRUE(k.Find("Lunch/MenuLocked")->activeSelf());
  EXPECT_FALSE(PlayerPrefs::HasKey("Lunch"));

  hub->OpenChooseMenuScreenFocusLastUnlocked();
  auto* pager = k.Find("MenuPicker/MenusHolder")->GetComponent<ItemSnapperOnArrow>();
  // The waits add up from the call: 0.18 s is before the page turn at 0.2 s, 0.23 s after it, and
  // 0.73 s after the reveal at 0.7 s.
  k.Run(0.18f);
  EXPECT_EQ(pager->currentIndex, 0);
  k.Run(0.05f);
  EXPECT_EQ(pager->currentIndex, 1);  // one page right, 0.2 s after the call
  EXPECT_FALSE(PlayerPrefs::HasKey("Lunch"));
  k.Run(0.5f);  // the reveal, 0.7 s after the call
  EXPECT_EQ(PlayerPrefs::GetString("Lunch"), "y");
  EXPECT_TRUE(
      k.Find("Lunch")->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Unlock"));
  k.Run(0.6f);
  EXPECT_FALSE(k.Find("Lunch/MenuLocked")->activeSelf());  // the state takes the overlay away

  hub->OpenChooseMenuScreen();
  k.Run(0.1f);
  EXPECT_FALSE(k.Find("Lunch/MenuLocked")->activeSelf());  // shown unlocked at once
  EXPECT_EQ(k.TextOf("Lunch/MenuUnlocked/MenuHolder/TitleHolder/Title"), "Lunch");
}

// The last unlocked menu is already on page 0, so no page turn follows and no key is written. The
// 1 s wait outlasts both the 0.2 s and the 0.7 s delay.
TEST_F(Hub, WithOnlyTheFirstMenuOpenTheFocusMovesNothing) {
  Start();
  hub->OpenChooseMenuScreenFocusLastUnlocked();
  k.Run(1);
  EXPECT_EQ(k.Find("MenuPicker/MenusHolder")->GetComponent<ItemSnapperOnArrow>()->currentIndex, 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("Lunch"));
}

// Counts frames, not seconds, because the slide advances 0.025 per frame whatever the frame time.
// The first step is at 0, so after 40 frames the page has gone 0.975 of the way.
TEST_F(Hub, APageSlidesIn41Frames) {
  Start();
  OpenPicker();
  auto* pager = k.Find("MenuPicker/MenusHolder")->GetComponent<ItemSnapperOnArrow>();
  SceneObject* lunch = k.Find("MenuPicker/MenusHolder/Content/Lunch");
  SceneObject* breakfast = k.Find("MenuPicker/MenusHolder/Content/Breakfast");
  Vector3 left = pager->leftOutSidePoint->transform().position();
  EXPECT_FALSE(k.Active("MenuPicker/ArrowLeft"));  // start index 0
  pager->GoRight();
  EXPECT_EQ(pager->currentIndex, 1);
  EXPECT_TRUE(k.Active("MenuPicker/ArrowLeft"));
  k.Frames(40);
  EXPECT_GT(std::fabs(lunch->transform().position().x), 1e-3);
  k.Frames(1);  // the 41st step, less than a millionth short of the target
  EXPECT_NEAR(lunch->transform().position().x, 0, 1e-5);
  EXPECT_NEAR(breakfast->transform().position().x, left.x, 1e-3 * std::fabs(left.x));
  EXPECT_EQ(lunch->GetComponent<RectTransform>()->anchoredPosition3D().z, 0);

  pager->GoRight();
  k.Frames(41);
  EXPECT_FALSE(k.Active("MenuPicker/ArrowRight"));  // on the last page
  pager->GoRight();
  EXPECT_EQ(pager->currentIndex, 2);
  // With `carousel` set even a possible step left is ignored; once it is cleared, the same call
  // goes to page 1 and brings back the right arrow hidden on the last page.
  pager->carousel = true;
  pager->GoLeft();
  EXPECT_EQ(pager->currentIndex, 2);
  pager->carousel = false;
  pager->GoLeft();
  EXPECT_EQ(pager->currentIndex, 1);
  EXPECT_TRUE(k.Active("MenuPicker/ArrowRight"));
}

// Pancakes needs no appliance and has enough of both ingredients, so its rows show the check mark
// in place of the buy button. No stock is stored here: the 10 flour is what a fresh installation
// starts with.
TEST_F(Hub, TheDishScreenOfAReadyDish) {
  Start();
  hub->OpenDishInformationScreen(FindDish("Pancakes"));
  EXPECT_EQ(k.TextOf("DishHolder/TitleHolder/Title"), "Pancakes");
  // Cost and profit belong together: 13 + 27 = 40, the MaxReward shown by the picker row of the
  // same dish.
  EXPECT_EQ(k.TextOf("DishHolder/CostText"), "13");
  EXPECT_EQ(k.TextOf("DishHolder/ProfitText"), "27");
  EXPECT_EQ(k.TextOf(std::string(kRow0) + "/Name"), "Flour");
  EXPECT_EQ(k.TextOf(std::string(kRow0) + "/StockAmount"), "In stock: 10");
  EXPECT_EQ(TextColor(std::string(kRow0) + "/StockAmount"),
            Color(131 / 255.0f, 143 / 255.0f, 199 / 255.0f, 1));
  EXPECT_EQ(k.TextOf(std::string(kRow0) + "/NeededAmount/NeededText"), "x3");
  EXPECT_TRUE(k.Find(std::string(kRow0) + "/HaveEnough")->activeSelf());
  EXPECT_FALSE(k.Find(std::string(kRow0) + "/BuyHolder")->activeSelf());
  EXPECT_EQ(Shown("DishHolder/Content"), (std::vector<int>{0, 1}));
  EXPECT_FALSE(k.Find("DishInformationScreen/FreeGroceriesVideo")->activeSelf());
}

// Bread lacks the oven and the cheese, and Make gives just a toast until both are bought. Coins go
// 200 - 120 for the oven = 80, then 80 - 40 for the cheese pack = 40.
TEST_F(Hub, BuyingTheApplianceAndAPackThenMaking) {
  Start([] {
    PlayerPrefs::SetInt("MoneyAmount", 200);
    PlayerPrefs::SetInt("videoAppear", 1);
  });
  hub->OpenDishInformationScreen(FindDish("Bread"));
  // Row 0: the oven with its price; then flour and cheese.
  EXPECT_EQ(k.TextOf(std::string(kRow0) + "/Name"), "Oven");
  EXPECT_FALSE(k.Find(std::string(kRow0) + "/StockAmount")->activeSelf());
  EXPECT_EQ(k.TextOf(std::string(kRow0) + "/BuyHolder/CostHolder/Text"), "120");
  const std::string cheese = "DishHolder/Content/Item2";
  EXPECT_EQ(k.TextOf(cheese + "/StockAmount"), "In stock: 0");
  EXPECT_EQ(TextColor(cheese + "/StockAmount"), Color(1, 0, 0, 1));
  EXPECT_EQ(k.TextOf(cheese + "/BuyHolder/CostHolder/Text"), "40");
  EXPECT_EQ(k.TextOf(cheese + "/BuyHolder/BuyAmount"), "5");
  EXPECT_TRUE(k.Find("DishInformationScreen/FreeGroceriesVideo")->activeSelf());

  ASSERT_TRUE(k.Tap("DishInformationScreen/MakeBtn"));  // not ready: the toast only
  EXPECT_EQ(k.HostCalls("showToast"), 1);
  EXPECT_EQ(k.app().host().calls().back().arg, MethodArg(std::string("材料不足")));

  ASSERT_TRUE(k.Tap(std::string(kRow0) + "/BuyHolder/CostHolder"));
  EXPECT_EQ(PlayerPrefs::GetString("OvenUNLOCKED"), "yes");
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount"), 80);
  EXPECT_TRUE(k.Find(std::string(kRow0) + "/HaveEnough")->activeSelf());
  ASSERT_TRUE(k.Tap("DishInformationScreen/MakeBtn"));  // still short of cheese
  EXPECT_EQ(k.HostCalls("showToast"), 2);

  ASSERT_TRUE(k.Tap(cheese + "/BuyHolder/CostHolder"));
  EXPECT_EQ(PlayerPrefs::GetInt("CheeseStock"), 5);
  EXPECT_EQ(k.TextOf(cheese + "/StockAmount"), "In stock: 5");
  EXPECT_EQ(TextColor(cheese + "/StockAmount"), Color(131 / 255.0f, 143 / 255.0f, 199 / 255.0f, 1));
  EXPECT_TRUE(k.Find(cheese + "/HaveEnough")->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount"), 40);

  ASSERT_TRUE(k.Tap("DishInformationScreen/MakeBtn"));
  ASSERT_TRUE(k.Tap("DishInformationScreen/MakeBtn"));  // a second tap starts nothing more
  EXPECT_EQ(k.LogCount("KRENI DA PRAVIS Bread"), 1);
  // Cheese is 0 + 5 from the pack - 1 used = 4, and flour 10 - 2 = 8. A second deduction by the
  // second tap would show here as 3 and 6.
  EXPECT_EQ(PlayerPrefs::GetInt("CheeseStock"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("FlourStock"), 8);
  EXPECT_EQ(GlobalVariables::dishInCreation.get(), FindDish("Bread"));
  k.Run(1.4f);
  EXPECT_EQ(k.Scene(), "KneadTheDough");
}

// One coin below the price of 40 refuses the whole purchase: the coins stay at 39 and the stock
// key is not even created.
TEST_F(Hub, TooFewCoinsOffersTheVideo) {
  Start([] { PlayerPrefs::SetInt("MoneyAmount", 39); });
  hub->OpenDishInformationScreen(FindDish("Salad"));
  ASSERT_TRUE(k.Tap("DishHolder/Content/Item1/BuyHolder/CostHolder"));  // cheese, 40
  EXPECT_FALSE(PlayerPrefs::HasKey("CheeseStock"));
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount"), 39);
  EXPECT_FALSE(k.Find("Canvas/PopUps/PopUpDialog")->activeSelf());  // videos are off
}

// The gift is the full amount the dish needs, not the shortfall: Salad already has its 2 tomatoes
// and still gets 2 more, while cheese goes from 0 to the 1 needed.
TEST_F(Hub, FreeGroceriesAddTheNeededAmountsOnTop) {
  Start([] { PlayerPrefs::SetInt("videoAppear", 1); });
  Dish* salad = FindDish("Salad");
  hub->OpenDishInformationScreen(salad);
  ASSERT_TRUE(k.Tap("DishInformationScreen/FreeGroceriesVideo"));
  k.Run(0.3f);  // the dialog opens
  EXPECT_EQ(k.TextOf("PopUpDialog/AnimationHolder/Body/HeaderHolder/TextHeader"), "免费视频");
  EXPECT_EQ(k.TextOf("PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextHeader"),
            "免费获取\n全部制作食材");
  ASSERT_TRUE(k.Tap("PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes"));
  EXPECT_EQ(k.HostCalls("show_Inter_Video_Ad"), 1);
  k.WatchVideo();
  k.Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("TomatoStock"), 4);  // 2 + 2
  EXPECT_EQ(PlayerPrefs::GetInt("CheeseStock"), 1);  // 0 + 1
  EXPECT_EQ(k.TextOf("DishHolder/Content/Item1/StockAmount"), "In stock: 1");
  EXPECT_FALSE(k.Find("DishInformationScreen/FreeGroceriesVideo")->activeSelf());  // ready now
}

TEST_F(Hub, AFreeGroceriesOfferIsNotMadeWhenOnlyAnApplianceIsMissing) {
  Start([] {
    PlayerPrefs::SetInt("videoAppear", 1);
    PlayerPrefs::SetInt("CheeseStock", 5);
  });
  hub->OpenDishInformationScreen(FindDish("Bread"));
  EXPECT_FALSE(k.Find("DishInformationScreen/FreeGroceriesVideo")->activeSelf());
  // Then a dish without appliance: row 0 is an ingredient row again.
  hub->OpenDishInformationScreen(FindDish("Pancakes"));
  // The same row objects serve each dish, so what the oven hid in row 0 has to be switched on
  // again for an ingredient.
  EXPECT_TRUE(k.Find(std::string(kRow0) + "/StockAmount")->activeSelf());
  EXPECT_TRUE(k.Find(std::string(kRow0) + "/NeededAmount")->activeSelf());
  EXPECT_EQ(k.TextOf(std::string(kRow1) + "/Name"), "Eggs");
}

// A dish without phases keeps its ingredients and starts nothing.
TEST_F(Hub, MakeWithoutAPhaseChangesNothing) {
  Start();
  Dish* pancakes = FindDish("Pancakes");
  pancakes->creationPhases.clear();
  // Appended after the load, because the hub's start empties the list. The record must survive the
  // tap, which shows that a refused start does not reset the run state.
  QualityManager::Append(Quality::Good, "kept");
  hub->OpenDishInformationScreen(pancakes);
  ASSERT_TRUE(k.Tap("DishInformationScreen/MakeBtn"));
  EXPECT_EQ(k.LogCount("has no creation phase"), 1);
  EXPECT_FALSE(k.Logged("KRENI DA PRAVIS"));
  EXPECT_FALSE(PlayerPrefs::HasKey("FlourStock"));
  EXPECT_EQ(QualityManager::qualities->size(), 1u);
  EXPECT_EQ(GlobalVariables::dishInCreation.get(), nullptr);
  k.Run(1.5f);
  EXPECT_EQ(k.Scene(), "GroceriesAndRestaurant");
}

// Stored best stars outside 0 ... 3 show as the star images that exist; the value stays.
TEST_F(Hub, BestStarsOutsideTheImagesAreShownClamped) {
  Start([] {
    PlayerPrefs::SetInt("PancakesStars", 7);
    PlayerPrefs::SetInt("BreadStars", -2);
  });
  OpenPicker();
  const std::string rows = "Breakfast/MenuUnlocked/MenuHolder/Scroll View/Viewport/Content/";
  // A stored 7 is cut to 3 and shows images 0 to 2; -2 is raised to 0 and shows none. The picker
  // row, the dish screen and the single-menu screen each have their own star holder, so each is
  // checked.
  EXPECT_EQ(Shown(rows + "Pancakes/StarsHolder"), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Shown(rows + "Bread/StarsHolder"), std::vector<int>{});
  hub->OpenDishInformationScreen(FindDish("Pancakes"));
  EXPECT_EQ(Shown("DishHolder/RatingHolder"), (std::vector<int>{0, 1, 2}));
  hub->OpenDishInformationScreen(FindDish("Bread"));
  EXPECT_EQ(Shown("DishHolder/RatingHolder"), std::vector<int>{});
  hub->OpenMenu(FindMenu("Breakfast"));
  EXPECT_EQ(Shown("Menu/MenuHolder/Scroll View/Viewport/Content/Pancakes/StarsHolder"),
            (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(PlayerPrefs::GetInt("PancakesStars"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("BreadStars"), -2);
}

// Goes round the fixture's Start, because the leftovers of a run must be planted after the app
// starts and before the hub loads. If they survived, the next end screen would list old records
// and take its failed branch.
TEST_F(Hub, TheHubsStartClearsTheRunState) {
  testing::KitchenApp& app = k;
  app.Start();
  QualityManager::Append(Quality::Good, "x");
  EndScreenManager::failed = true;
  app.Load("GroceriesAndRestaurant");
  EXPECT_TRUE(QualityManager::qualities->empty());
  EXPECT_FALSE(EndScreenManager::failed);
}

}  // namespace
}  // namespace kitchen
