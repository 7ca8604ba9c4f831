/*
 * Checks the bundled kitchen data and the wallet against a running test app. The data tests walk
 * the records for references that would break a dish, work out prices, and follow saved progress
 * through the store. The wallet tests share a fixture that opens the hub scene, then watch the
 * balance, the stored value and the coin label together. Several tests change state step by step,
 * so the order of their lines matters.
 */
#include "kitchen/data/kitchen_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/text.h"
#include "kitchen/data/game_balance.h"
#include "kitchen/data/game_balance_observer.h"
#include "kitchen/testing/kitchen_test_app.h"

namespace kitchen {

using namespace gb;
namespace {

// Every dish can be cooked in the build: each phase names a scene of the build (and every
// template it names exists), its items fit the dish screen's five rows, and no menu's reveal
// marker shares its key with another stored value.
TEST(KitchenData, EveryDishPlaysInTheBuildAndNoMenuNameIsAnotherKey) {
  testing::KitchenApp k;
  k.Start();
  const SceneRegistry& build = testing::Scenes();
  Data& data = KitchenData();
  // A menu's reveal marker is stored under the bare menu name, so a menu called "FlourStock" would
  // overwrite a stock. The fixed keys are listed by hand and a new one has to be added here; the
  // keys built from record names are added by the loops below.
  std::set<std::string> keys = {"MoneyAmount",
                                "StarsAmount",
                                "RateNoThanks",
                                "TutorialDone",
                                "DailyRewardClaimed",
                                "DRCurrentDay",
                                "TutorialDragTheIngredients",
                                "TutorialKneading",
                                "TutorialSliceFood",
                                "TutorialMixFood",
                                "TutorialTapAtTheRightTime",
                                "TutorialTapWhenItsDone",
                                "TutorialTouchAndHold",
                                "SoundOn",
                                "MusicOn"};
  for (Ingredient* i : data.AllIngredients) keys.insert(i->name + "Stock");
  for (Appliance* a : data.AllAppliances) keys.insert(a->name + "UNLOCKED");
  for (Dish* d : data.AllDishes()) keys.insert(d->name + "Stars");
  for (Dish* d : data.AllDishes()) {
    SCOPED_TRACE(d->name);
    ASSERT_FALSE(d->creationPhases.empty());
    for (const DishCreationPhase& p : d->creationPhases) {
      EXPECT_TRUE(build.Find(p.sceneName) != nullptr) << p.sceneName;
      if (!p.gameVersionPrefab.empty()) {
        EXPECT_TRUE(ObjectTemplate::IsRegistered(p.gameVersionPrefab.name()));
      }
      if (p.sceneName == "SliceFood") {
        // An assert, not an expect, because the next line reads through the pointer.
        ASSERT_NE(p.ingredient, nullptr);
        EXPECT_TRUE(ObjectTemplate::IsRegistered(p.ingredient->prefabSlice.name()));
      }
      // The arrow games sweep for a while towards a goal on the bar.
      if (p.sceneName == "TapAtTheRightTime" || p.sceneName == "TapWhenItsDone" ||
          p.sceneName == "TouchAndHold") {
        EXPECT_GT(p.timeLimit, 0) << p.sceneName;
        EXPECT_GT(p.barPerfectGoal, 0) << p.sceneName;
        EXPECT_LE(p.barPerfectGoal, 1) << p.sceneName;
      }
      if (p.ingredient) {
        for (const ObjectTemplate* t :
             {&p.ingredient->prefabTapAtTheRightTime, &p.ingredient->prefabTapWhenItsDone,
              &p.ingredient->prefabTouchAndHold}) {
          // An ingredient may leave these templates empty; those it does name must be registered,
          // whichever game the phase plays.
          if (!t->empty()) {
            EXPECT_TRUE(ObjectTemplate::IsRegistered(t->name())) << t->name();
          }
        }
      }
    }
    // One row for each ingredient and a single row for all appliances together: Flatbread has 3
    // ingredients and an oven, which makes 4 rows.
    std::size_t rows = d->ingredients.size() + (d->appliances.empty() ? 0 : 1);
    EXPECT_LE(rows, 5u);
  }
  std::set<std::string> menus;
  for (FoodMenu* m : data.AllMenus) {
    EXPECT_EQ(keys.count(m->name), 0u) << m->name;
    // insert reports false in `second` for a name already in the set, which catches two menus with
    // the same name.
    EXPECT_TRUE(menus.insert(m->name).second) << m->name;
  }
  EXPECT_EQ(data.AllMenus.front()->menuToEarnStarsIn, nullptr);
}

TEST(KitchenData, PricesOfTheBundledDishes) {
  testing::KitchenApp k;
  k.Start();
  struct Row {
    const char* dish;
    int cost;
    int profit;
  };
  // The unit price is rounded down before it is multiplied. Pancakes: 25 / 10 gives 2, times 3
  // Flour is 6, plus 7 for one egg is 13; the three-star earnings of 40 leave 27. Rounding the sum
  // instead would give 14.
  for (Row r : {Row{"Pancakes", 13, 27}, Row{"Bread", 12, 8}, Row{"Salad", 20, 30},
                Row{"Flatbread", 23, 47}, Row{"Omelette", 17, 28}, Row{"Milkshake", 8, 27}}) {
    Dish* d = FindDish(r.dish);
    ASSERT_NE(d, nullptr) << r.dish;
    EXPECT_EQ(d->Cost(), r.cost) << r.dish;
    EXPECT_EQ(d->earnings3Star - d->Cost(), r.profit) << r.dish;
  }
  // A pack size of 0 must give a cost of 0 and not a division by zero.
  Ingredient empty;
  empty.cost = 25;
  EXPECT_EQ(empty.Cost(), 0);  // a pack of 0
}

TEST(KitchenData, StoredProgressAndItsDefaults) {
  testing::KitchenApp k;
  k.Start();
  Ingredient* flour = FindIngredient("Flour");
  EXPECT_EQ(flour->Stock(), 10);  // the starting stock, nothing stored
  flour->SetStock(-3);            // no bounds
  EXPECT_EQ(PlayerPrefs::GetInt("FlourStock"), -3);
  EXPECT_EQ(flour->Stock(), -3);

  Appliance* oven = FindAppliance("Oven");
  EXPECT_TRUE(oven->Locked());
  oven->SetLocked(true);  // writing true stores nothing
  EXPECT_FALSE(PlayerPrefs::HasKey("OvenUNLOCKED"));
  PlayerPrefs::SetString("OvenUNLOCKED", "whatever");  // presence alone counts
  EXPECT_FALSE(oven->Locked());
  oven->SetLocked(true);  // owned stays owned
  EXPECT_FALSE(oven->Locked());

  Dish* pancakes = FindDish("Pancakes");
  EXPECT_EQ(pancakes->Stars(), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("PancakesStars"));  // read without writing

  FoodMenu* lunch = FindMenu("Lunch");
  EXPECT_TRUE(lunch->Locked());
  // 1 star here and 2 on the next line reach the 3 that Lunch asks for, so stars add up across the
  // dishes of a menu. Dinner stays locked because it counts the stars of Lunch, which has none.
  FindDish("Bread")->SetStars(1);
  pancakes->SetStars(2);
  EXPECT_FALSE(lunch->Locked());  // 3 stars in Breakfast
  EXPECT_FALSE(FindMenu("Breakfast")->Locked());
  EXPECT_TRUE(FindMenu("Dinner")->Locked());

  // Readiness: the ingredients first, then the appliances.
  Dish* bread = FindDish("Bread");
  EXPECT_FALSE(bread->HasFoodIngredients());  // no cheese at the start
  // Flour still holds the -3 written above. This stock and the next one are exactly what Bread
  // needs, so an equal amount must count as enough.
  flour->SetStock(2);
  FindIngredient("Cheese")->SetStock(1);
  // Removing the key is the way back to a locked oven here, since SetLocked(true) leaves an owned
  // appliance as it is.
  PlayerPrefs::DeleteKey("OvenUNLOCKED");
  EXPECT_TRUE(bread->HasFoodIngredients());
  EXPECT_FALSE(bread->HasIngredients());
  oven->SetLocked(false);
  EXPECT_TRUE(bread->HasIngredients());
  EXPECT_EQ(PlayerPrefs::GetString("OvenUNLOCKED"), "yes");
}

TEST(KitchenData, AFreshAppStartsFromTheAssetAgain) {
  testing::KitchenApp k;
  k.Start();
  PlayerPrefs::SetInt("PancakesStars", 3);
  EXPECT_EQ(FindDish("Pancakes")->Stars(), 3);  // also cached in the asset
  // With the store empty, a 3 could come only from the record cached in the first app's data, so
  // the 0 below shows that the new app built its own.
  PlayerPrefs::DeleteAll();
  testing::KitchenApp fresh;
  fresh.Start();
  EXPECT_EQ(FindDish("Pancakes")->Stars(), 0);
}

// Opens the hub scene and runs one frame so that the wallet and its labels are ready. wallet()
// reads Instance on each call, because loading another scene brings a new wallet.
struct Wallet : ::testing::Test {
  testing::KitchenApp k;
  void SetUp() override {
    k.Start("GroceriesAndRestaurant");
    k.Frames(1);
  }
  GameBalance* wallet() { return GameBalance::Instance->get(); }
};

TEST_F(Wallet, SpendingTheWholeBalanceAndOneMore) {
  wallet()->Add(50);
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount"), 50);
  // One coin over the balance: refused, with both the balance in memory and the stored value left
  // at 50.
  EXPECT_FALSE(wallet()->Spend(51));
  EXPECT_EQ(GameBalance::CurrentAmount(), 50);
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount"), 50);
  EXPECT_TRUE(wallet()->Spend(50));
  EXPECT_EQ(GameBalance::CurrentAmount(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount"), 0);
}

TEST_F(Wallet, CountsStopAtTheTopOfTheIntRange) {
  wallet()->Add(INT_MAX - 5);
  // The plain sum would pass INT_MAX by 95, which is undefined for a signed int, so the balance
  // has to stop at the limit.
  wallet()->Add(100);
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmount"), INT_MAX);
  wallet()->AddStars(INT_MAX);
  wallet()->AddStars(1);
  EXPECT_EQ(PlayerPrefs::GetInt("StarsAmount"), INT_MAX);
}

// A rise of 40 is shown in five steps of 40 / 5 = 8.
TEST_F(Wallet, TheCoinLabelCountsUpInFifths) {
  Text* coins = k.Find("TopUI/Coins")->GetComponent<Text>();
  EXPECT_EQ(coins->text, "0");
  wallet()->Add(40);
  std::vector<std::string> shown;
  for (int i = 0; i < 30; ++i) {
    k.Frames(1);
    // Notes a text only when it differs from the last one, so the result does not depend on how
    // many frames a step stays on screen, as long as the count ends within 30 frames.
    if (shown.empty() || shown.back() != coins->text) shown.push_back(coins->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "8", "16", "24", "32", "40"}));
}

TEST_F(Wallet, ADeadLabelIsSkippedAndTheNextSceneReadsTheStore) {
  wallet()->Add(7);
  k.Load("EndGameScreen");
  k.Frames(1);
  // The hub's labels are gone but stay listed; the new scene's wallet reads the store.
  EXPECT_GE(GameBalance::observers->size(), 2u);
  EXPECT_EQ(GameBalance::CurrentAmount(), 7);
  wallet()->Add(3);
  // Gives the count from 7 to 10 time to finish before the label is read.
  k.Run(0.5f);
  EXPECT_EQ(k.TextOf("TopUI/Coins"), "10");
}

}  // namespace
}  // namespace kitchen
