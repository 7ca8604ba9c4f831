/*
 * Drives the toppings and cheeses scene by taps on tabs, list items, buttons and the pizza, then
 * checks the manager's working pizza, the scene objects under the canvas and the unlock strings in
 * PlayerPrefs. The fixture prepares the world but leaves the scene unloaded, so a test can set
 * prefs, catalogue flags or the manager's indexOfScene first and then call Open. Time is advanced
 * by Run and Frames, so results that need a frame or a delay are checked after such a call.
 */
#include "pizza/steps/cheese_topping_scene_controller.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/scenes/pizza_assets.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/steps/cheese_tutorial.h"
#include "pizza/steps/topping_tutorial.h"
#include "pizza/testing/pizza_world.h"

namespace pizza {

using namespace gb;
namespace {

struct ToppingStep : ::testing::Test {
  testing::PizzaWorld world;
  const Vector2 onPizza = testing::PizzaWorld::CanvasPoint({0, 330});

  void SetUp() override {
    world.Enter();
    world.HeartPizza(4);
    auto& categories = ToppingsAsset()->toppingsCatgegories;
    // True means still locked behind the video: the Lock object shows, and a tap asks for the ad
    // instead of choosing the item.
    categories[0].toppings[1]->video_unlocked = true;   // Bacon
    categories[2].toppings[1]->video_unlocked = true;   // Tuna
    CheesesAsset()->cheeses[1]->video_unlocked = true;  // Cheddar
  }
  void Open() {
    world.Load("CheesesAndToppings");
    // These 0.6 s already count toward the idle time that the hint test measures.
    world.app.Run(0.6f);
  }
  CheeseToppingSceneController* step() { return world.controller<CheeseToppingSceneController>(); }
  // A tab, then (a frame later, once the list is laid out) a topping of its list.
  void Choose(const char* tab, const std::string& topping) {
    // A failed ASSERT leaves only this helper, so the calling test would go on with nothing
    // chosen.
    ASSERT_TRUE(world.Tap(tab));
    world.app.Frames(1);
    ASSERT_TRUE(world.Tap(topping));
  }
  void TapPizza(int times = 1) {
    for (int i = 0; i < times; ++i) world.app.gestures().Tap(onPizza);
  }
  // Refers straight into the manager's pizza, so it follows later taps and scene changes.
  const std::vector<Topping>& placed() { return world.manager()->pizza.toppings; }
};

TEST_F(ToppingStep, TwentyOfANameGoOnAndAnotherNameStillDoes) {
  Open();
  ASSERT_TRUE(world.Shown("Canvas/toppingsPanel/心形"));
  TapPizza();
  EXPECT_TRUE(placed().empty());  // nothing chosen
  Choose("TabMeat", "scrollMeat/Salami");
  // The 21st tap is over the limit for one name and adds nothing, hence 20 below.
  TapPizza(21);
  ASSERT_EQ(placed().size(), 20u);
  EXPECT_EQ(placed()[0].name, "Salami");
  // Choosing a topping ends the hint: its object is either no longer found or carries the stop
  // flag.
  EXPECT_TRUE(world.On<ToppingTutorial>("TutorialTopping") == nullptr ||
              world.On<ToppingTutorial>("TutorialTopping")->stopTutorial);
  Choose("TabVege", "scrollVege/Olive");
  TapPizza();
  // 20 Salami and 1 Olive: the limit holds for each name, not for the whole pizza.
  ASSERT_EQ(placed().size(), 21u);
  EXPECT_EQ(placed().back().name, "Olive");
  // The picture sits where the finger was, as a child of the pizza picture.
  SceneObject* pizzaPicture = step()->pizza.get();
  // With 21 children the newest piece has index 20, which pairs it with placed().back().
  ASSERT_EQ(pizzaPicture->childCount(), 21);
  EXPECT_NEAR(pizzaPicture->GetChild(20)->transform().localPosition.x, placed().back().posOnPizza.x,
              1e-4f);
}

TEST_F(ToppingStep, EggsAreDrawnAtThreeAndEverythingElseAtOnePointFourWithTheSizeRule) {
  struct Case {
    const char* name;
    Vector2 sprite;
    float scale;
    Vector2 size;
  };
  // Width and height are sized independently: 10 and 12 come out tripled, 24 doubled, and 64 gets
  // the template's 60. So a 24 x 64 sprite gives 48 x 60. The scale follows the name alone, 3 for
  // egg and 1.4 for the rest.
  const Case cases[] = {{"egg", {24, 24}, 3, {48, 48}},
                        {"Ham", {12, 10}, 1.4f, {36, 30}},
                        {"Ham", {64, 64}, 1.4f, {60, 60}},  // the template's own size
                        {"Ham", {24, 64}, 1.4f, {48, 60}}};
  Open();
  for (const Case& c : cases) {
    // A copy, so that the new name and sprite don't reach the shared catalogue entry.
    auto topping = std::make_shared<Topping>(*ToppingsAsset()->toppingsCatgegories[0].toppings[0]);
    topping->name = c.name;
    topping->OnPizzaSprite =
        Sprite::Create(PlaceholderArt::Solid(int(c.sprite.x), int(c.sprite.y), Color::white()),
                       Rect(0, 0, c.sprite.x, c.sprite.y), {0.5f, 0.5f}, 100);
    // Sets the choice directly and places it without a tap, since these test toppings are in no
    // list.
    step()->currentTopping = topping;
    step()->putToppingOnPizza(0, 1, 0);
    // The piece just placed is the last child, so each case reads its own piece.
    SceneObject* piece = step()->pizza->GetChild(step()->pizza->childCount() - 1);
    EXPECT_FLOAT_EQ(piece->transform().localScale.x, c.scale) << c.name;
    EXPECT_EQ(piece->GetComponent<RectTransform>()->sizeDelta(), c.size) << c.sprite.x;
  }
}

TEST_F(ToppingStep, ACategoryClearsTheChoiceAndEachListIsBuiltOnce) {
  Open();
  Choose("TabMeat", "scrollMeat/Salami");
  ASSERT_TRUE(step()->currentTopping);
  ASSERT_TRUE(world.Tap("TabSea"));
  // Opening another category drops the choice, so the tap on the pizza that follows has nothing to
  // place.
  EXPECT_FALSE(step()->currentTopping);
  TapPizza();
  EXPECT_TRUE(placed().empty());
  EXPECT_TRUE(world.Shown("Canvas/toppingsPanel/scrollSeaList"));
  EXPECT_FALSE(world.Shown("Canvas/toppingsPanel/scrollMeatList"));
  // Comes back to tabs opened before; a list built again on each visit would hold more than its 2
  // children below.
  for (const char* tab : {"TabMeat", "TabSea", "TabMeat", "TabVege", "TabSea"})
    ASSERT_TRUE(world.Tap(tab));
  EXPECT_EQ(step()->scrollMeat->childCount(), 2);
  EXPECT_EQ(step()->scrollVege->childCount(), 2);
  EXPECT_EQ(step()->scrollSea->childCount(), 2);
  EXPECT_FLOAT_EQ(step()->scrollSea->transform().localPosition.x, 345);
  // A category not named like the first two opens the sea list.
  Topping_Category other;
  other.name = "其他";
  step()->ChangeCategory(other);
  EXPECT_TRUE(world.Shown("Canvas/toppingsPanel/scrollSeaList"));
}

TEST_F(ToppingStep, TheUnlockListOpensWholeNamesOnly) {
  struct Case {
    const char* stored;
    bool tunaLocked;
  };
  // Entries start with # and must match as a whole. "#BigTuna" ends in Tuna but leaves it locked,
  // while "#Shrimp#Tuna" holds it as its second entry and opens it.
  for (const Case c : {Case{"#BigTuna", true}, Case{"#Shrimp#Tuna", false}, Case{"", true}}) {
    // Locked again on every turn, because the catalogue outlives the scene load and the second
    // case opens this entry.
    ToppingsAsset()->toppingsCatgegories[2].toppings[1]->video_unlocked = true;
    PlayerPrefs::SetString("toppingsUnlocked", c.stored);
    Open();
    ASSERT_TRUE(world.Tap("TabSea"));
    EXPECT_EQ(ToppingsAsset()->toppingsCatgegories[2].toppings[1]->video_unlocked, c.tunaLocked)
        << c.stored;
    EXPECT_EQ(world.Shown("Canvas/toppingsPanel/scrollSeaList/scrollSea/Tuna/Lock"), c.tunaLocked)
        << c.stored;
  }
}

TEST_F(ToppingStep, LockedItemsAskForTheVideoWithTheirTypeAndTheRewardOpensThem) {
  PlayerPrefs::SetInt("videoAppear", 1);
  Open();
  ASSERT_TRUE(world.Tap("TabMeat"));
  world.app.Frames(1);
  ASSERT_TRUE(world.Tap("scrollMeat/Bacon"));
  // A second tap on the locked item asks again, so two host calls are expected and still nothing
  // is chosen.
  ASSERT_TRUE(world.Tap("scrollMeat/Bacon"));
  EXPECT_EQ(world.HostCalls("show_Inter_Video_Ad", 32), 2);
  EXPECT_FALSE(step()->currentTopping);
  // The manager keeps which kind of item the video was asked for; the reward then opens an item of
  // that kind.
  EXPECT_EQ(world.manager()->type, UnlockType::topping);
  // Plays the host's reply to the ad request. The item opens and its name goes into the stored
  // string, but it still has to be tapped to be chosen.
  world.app.host().Answer("GetVideoCallback", "true");
  world.app.Frames(1);
  EXPECT_EQ(PlayerPrefs::GetString("toppingsUnlocked"), "#Bacon");
  EXPECT_FALSE(world.Shown("Canvas/toppingsPanel/scrollMeatList/scrollMeat/Bacon/Lock"));
  EXPECT_FALSE(step()->currentTopping);  // opened, not chosen

  step()->forward();
  world.app.Frames(1);
  ASSERT_TRUE(world.Shown("Canvas/cheesesPanel/cheesesHolder/Cheese1/Lock"));
  EXPECT_FALSE(world.Shown("Canvas/cheesesPanel/cheesesHolder/Cheese0/Lock"));
  ASSERT_TRUE(world.Tap("cheesesHolder/Cheese1"));
  // A running total: 2 calls for Bacon and 1 for the cheese.
  EXPECT_EQ(world.HostCalls("show_Inter_Video_Ad", 32), 3);
  EXPECT_EQ(world.manager()->type, UnlockType::cheese);
  // currentCheese is held by value, so an empty name stands for no choice, where currentTopping is
  // a null pointer.
  EXPECT_EQ(step()->currentCheese.name, "");
  world.app.host().Answer("GetVideoCallback", "true");
  world.app.Frames(1);
  EXPECT_EQ(PlayerPrefs::GetString("cheesesUnlocked"), "#Cheddar");
  // The cheese reward writes its own string and must leave the toppings' one alone.
  EXPECT_EQ(PlayerPrefs::GetString("toppingsUnlocked"), "#Bacon");
  EXPECT_FALSE(world.Shown("Canvas/cheesesPanel/cheesesHolder/Cheese1/Lock"));
}

TEST_F(ToppingStep, BackFromTheCheesesDropsTheToppingsAndKeepsTheCheeses) {
  Open();
  Choose("TabMeat", "scrollMeat/Salami");
  TapPizza(2);
  world.Tap("Next");
  ASSERT_TRUE(world.Shown("Canvas/cheesesPanel"));
  // Accepts both forms of no choice, a null pointer and a topping with an empty name.
  EXPECT_FALSE(step()->currentTopping && !step()->currentTopping->name.empty());
  ASSERT_TRUE(world.Tap("cheesesHolder/Cheese0"));
  TapPizza(3);
  ASSERT_EQ(world.manager()->pizza.cheeses.size(), 3u);
  EXPECT_EQ(world.manager()->pizza.cheeses[0].name, "Mozzarella");
  // 2 toppings and 3 cheeses share the pizza picture as their parent.
  EXPECT_EQ(step()->pizza->childCount(), 5);
  ASSERT_TRUE(world.Tap("BackButton"));
  world.app.Frames(1);
  EXPECT_TRUE(world.Shown("Canvas/toppingsPanel"));
  EXPECT_TRUE(placed().empty());
  EXPECT_EQ(world.manager()->pizza.cheeses.size(), 3u);
  // Only the 3 cheese pieces remain; the topping pieces leave the picture together with their list
  // entries.
  EXPECT_EQ(step()->pizza->childCount(), 3);
  EXPECT_EQ(step()->currentCheese.name, "");
  // Back from the toppings leaves for the sauce painting.
  ASSERT_TRUE(world.Tap("BackButton"));
  world.app.Frames(2);
  EXPECT_EQ(world.app.ActiveScene(), "PaintWithSauce");
}

TEST_F(ToppingStep, EnteredBackwardsItOpensOnTheCheesesWithTheToppingsInPlace) {
  GameMenager_crust* m = world.manager();
  Topping salami;
  salami.name = "Salami";
  salami.posOnPizza = Vector3(10, 20, 0);
  m->pizza.toppings = {salami, salami};
  Cheese cheese;
  cheese.name = "Mozzarella";
  m->pizza.cheeses = {cheese};
  m->pizza.seasoning.resize(2);
  // This scene records itself as 5, so a stored 6 means it is entered from a later step.
  m->indexOfScene = 6;
  Open();
  EXPECT_TRUE(world.Shown("Canvas/cheesesPanel"));
  EXPECT_EQ(m->pizza.toppings.size(), 2u);
  // Going back undoes the cheeses and what came after them, while the toppings of the earlier
  // panel stay.
  EXPECT_TRUE(m->pizza.cheeses.empty());
  EXPECT_TRUE(m->pizza.seasoning.empty());
  EXPECT_EQ(m->indexOfScene, 5);
  // The 2 toppings get new pieces at their stored positions; the dropped cheese gets none.
  ASSERT_EQ(step()->pizza->childCount(), 2);
  EXPECT_EQ(step()->pizza->GetChild(0)->transform().localPosition, Vector3(10, 20, 0));
  // The shape group went with the panel.
  EXPECT_TRUE(world.Shown("Canvas/cheesesPanel/心形"));
  // Entered forward, both lists start empty.
  world.Load("CheesesAndToppings");
  world.app.Frames(1);
  // 4 is below this scene's 5, so this load counts as entering forward.
  m->indexOfScene = 4;
  world.Load("CheesesAndToppings");
  world.app.Frames(1);
  EXPECT_TRUE(m->pizza.toppings.empty());
  EXPECT_TRUE(world.Shown("Canvas/toppingsPanel"));
}

TEST_F(ToppingStep, TheHintOpensTheFirstCategoryAfterSevenIdleSecondsOnTheFirstVisitOnly) {
  Open();
  auto* hint = world.On<ToppingTutorial>("TutorialTopping");
  ASSERT_NE(hint, nullptr);
  // 0.6 s from Open and 6.2 s here make 6.8 s, just short of 7; the next run brings it to 7.8 s.
  world.app.Run(6.2f);
  EXPECT_FALSE(step()->meatLoaded);
  world.app.Run(1.0f);
  EXPECT_TRUE(step()->meatLoaded);
  EXPECT_FALSE(hint->firstTime);
  EXPECT_TRUE(world.Shown("Canvas/toppingsPanel/TutorialTopping/Hand"));
  // The show ends: hidden, counting again from 0; the next show keeps the list as it is.
  world.app.Run(2.1f);
  EXPECT_FALSE(world.Shown("Canvas/toppingsPanel/TutorialTopping/Hand"));
  EXPECT_LE(hint->counter, 1);
  // A tab tap pauses the count; choosing a topping takes the hint off.
  ASSERT_TRUE(world.Tap("TabMeat"));
  EXPECT_EQ(hint->counter, 0);
  // Longer than a whole 7 s wait, so a count still running would have shown the hand.
  world.app.Run(8);
  EXPECT_FALSE(world.Shown("Canvas/toppingsPanel/TutorialTopping/Hand"));
  ASSERT_TRUE(world.Tap("scrollMeat/Salami"));
  EXPECT_FALSE(world.Shown("Canvas/toppingsPanel/TutorialTopping"));
  EXPECT_TRUE(hint->stopTutorial);
  // A second visit in the same entry shows no hint.
  world.Load("CheesesAndToppings");
  // Runs past the 7 s mark as well, so the unopened meat list proves that no hint started.
  world.app.Run(9);
  EXPECT_FALSE(world.On<ToppingTutorial>("TutorialTopping")->tuorialInThisSceneEnabled);
  EXPECT_FALSE(step()->meatLoaded);
  EXPECT_FALSE(step()->tutorialsEnabled);
}

}  // namespace
}  // namespace pizza
