#include "pizza/steps/main_scene_controller.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/global_variables_oven.h"
#include "pizza/scenes/pizza_assets.h"
#include "pizza/testing/pizza_world.h"

namespace pizza {

using namespace gb;
namespace {

TEST(OrderDeskCustomer, TheDrawNeverRepeatsThePreviousCustomer) {
  // Every draw r of 0 .. 2n - 3, after each previous customer.
  struct Case {
    int customers;
    int lastOne;
    std::map<int, int> picked;  // customer -> how many of the draws
  };
  const Case cases[] = {
      {1, -1, {{0, 1}}},        {1, 0, {{0, 1}}},  // the only one, again
      {2, -1, {{0, 2}}},        {2, 0, {{1, 2}}},  // so two customers alternate
      {2, 1, {{0, 2}}},         {3, -1, {{0, 2}, {1, 2}}}, {3, 0, {{1, 4}}},
      {3, 1, {{0, 2}, {2, 2}}},  // the third comes only after a repeat of the second
  };
  for (const Case& c : cases) {
    Characters chars;
    chars.chars.resize(static_cast<std::size_t>(c.customers));
    std::map<int, int> picked;
    const int draws = std::max(1, 2 * c.customers - 2);
    for (int r = 0; r < draws; ++r)
      ++picked[MainSceneController::CustomerFromDraw(r, c.lastOne, chars)];
    EXPECT_EQ(picked, c.picked) << c.customers << " customers after " << c.lastOne;
  }
}

struct OrderDesk : ::testing::Test {
  testing::PizzaWorld world;
  void SetUp() override { world.Enter(); }
  MainSceneController* desk() { return world.controller<MainSceneController>(); }
  bool PhoneRings() {
    auto* a = world.On<Animator>("phonepart1");
    return a && a->GetBool("ringing");
  }
  bool PhoneTakesTaps() { return world.On<Button>("phonepart1")->interactable; }
};

TEST_F(OrderDesk, AFirstVisitWaitsForPlayThenRingsAndShowsTheOrder) {
  ASSERT_EQ(world.app.ActiveScene(), "MainScene");
  EXPECT_EQ(world.manager()->indexOfScene, 1);
  EXPECT_TRUE(world.manager()->MainSceneAlreadyLoadedOnce);
  EXPECT_TRUE(GlobalVariables_oven::mainsceneloaded);
  EXPECT_TRUE(world.app.Logged("0.5625"));  // the aspect of the 1080 x 1920 screen
  EXPECT_FALSE(world.app.Logged("Ponovo smo na main sceni 2"));
  // The menu buttons slide in and take taps once they are there.
  EXPECT_FALSE(world.On<Button>("HomeButton")->interactable);
  world.app.Run(2.1f);
  EXPECT_TRUE(world.On<Button>("HomeButton")->interactable);
  EXPECT_FALSE(PhoneTakesTaps());
  world.app.Run(3);
  EXPECT_FALSE(PhoneRings());  // nothing happens before Play

  ASSERT_TRUE(world.Tap("playBtn"));
  world.app.Run(1.9f);
  EXPECT_FALSE(PhoneRings());
  world.app.Run(0.2f);
  EXPECT_TRUE(PhoneRings());
  EXPECT_TRUE(PhoneTakesTaps());
  // The hint hand pulses 1 s after the ringing starts, then every 8 s.
  EXPECT_FALSE(SceneObject::Find("tutorialForPhone"));
  world.app.Run(1.05f);
  EXPECT_TRUE(SceneObject::Find("tutorialForPhone"));

  ASSERT_TRUE(world.Tap("phonepart1"));
  EXPECT_FALSE(PhoneRings());
  EXPECT_FALSE(PhoneTakesTaps());
  EXPECT_TRUE(desk()->tutorialDisabled);
  EXPECT_FALSE(SceneObject::Find("tutorialForPhone"));
  // Two orders: the draw gives the first.
  EXPECT_EQ(desk()->pizza, OrdersAsset()->orders[0]);
  EXPECT_EQ(world.On<Text>("order/RecipeText")->text, RecipeText(*OrdersAsset()->orders[0]));
}

TEST_F(OrderDesk, TakingTheOrderStoresItEmptiesTheListsAndLeavesForTheDough) {
  world.manager()->pizza.toppings = {ItemNamed<Topping>("Salami")};
  world.manager()->pizza.cheeses = {ItemNamed<Cheese>("Cheddar")};
  world.manager()->pizza.seasoning = {ItemNamed<Seasoning>("Chili")};
  world.manager()->pizza.bakedOption = BakedOption::大火;
  world.app.Run(2.1f);
  world.Tap("playBtn");
  world.app.Run(2.1f);
  world.Tap("phonepart1");
  world.app.Run(2.1f);
  ASSERT_TRUE(world.Tap("order/TakeOrderBtn"));
  EXPECT_TRUE(world.app.Logged("WaitAndLOadNExT"));
  EXPECT_EQ(world.manager()->orderedPizza, OrdersAsset()->orders[0]);  // the entry itself
  EXPECT_TRUE(world.manager()->pizza.toppings.empty());
  EXPECT_TRUE(world.manager()->pizza.cheeses.empty());
  EXPECT_TRUE(world.manager()->pizza.seasoning.empty());
  EXPECT_EQ(world.manager()->pizza.bakedOption, BakedOption::大火);  // the steps overwrite it
  // The overlay comes after 1 s and ends in the transition scene, which leads to index 2.
  EXPECT_FALSE(world.RunUntil("TransitionScene", 1.3f));
  EXPECT_TRUE(world.RunUntil("TransitionScene", 0.3f));
  EXPECT_FALSE(world.RunUntil("MakeDough", 0.9f));
  EXPECT_TRUE(world.RunUntil("MakeDough", 0.2f));
}

TEST_F(OrderDesk, AnotherOrderSkipsTheTitleRingsAfterTwoSecondsAndAlternatesTheCustomer) {
  EXPECT_EQ(world.manager()->charPrefabIndex, 0);
  EXPECT_TRUE(SceneObject::Find("Customer1(Clone)"));
  struct Visit {
    const char* customer;
  };
  for (Visit v : {Visit{"Customer2(Clone)"}, Visit{"Customer1(Clone)"}}) {
    SCOPED_TRACE(v.customer);
    GlobalVariables_oven::takeAnotherOrder = true;
    world.Load("MainScene");
    EXPECT_TRUE(world.app.Logged("Ponovo smo na main sceni 2"));
    EXPECT_FALSE(GlobalVariables_oven::takeAnotherOrder);
    EXPECT_TRUE(SceneObject::Find(v.customer));
    EXPECT_FALSE(SceneObject::Find("logo"));
    EXPECT_FALSE(SceneObject::Find("playBtn"));
    EXPECT_FALSE(SceneObject::Find("ShineLogo"));
    // The sound button stands at its on-screen point.
    EXPECT_EQ(SceneObject::Find("SoundButton")->transform().position(),
              SceneObject::Find("SoundButtonPoint")->transform().position());
    world.app.Run(1.9f);
    EXPECT_FALSE(PhoneRings());
    world.app.Run(0.2f);
    EXPECT_TRUE(PhoneRings());
    // The phone hint shows only on the first visit after the manager was made.
    EXPECT_TRUE(desk()->tutorialDisabled);
    world.app.Run(1.5f);
    EXPECT_FALSE(SceneObject::Find("tutorialForPhone"));
  }
}

TEST_F(OrderDesk, SoundOffShowsTheMarkerAndKeepsThePhoneSilent) {
  world.app.Run(2.1f);
  ASSERT_TRUE(world.Tap("SoundButton"));
  EXPECT_EQ(PlayerPrefs::GetInt("SoundOn"), 0);
  world.Load("MainScene");
  EXPECT_TRUE(SceneObject::Find("SoundButton/SoundOff"));
  world.app.Run(2.1f);
  world.Tap("playBtn");
  world.app.Run(2.1f);
  EXPECT_TRUE(PhoneRings());
  EXPECT_FALSE(world.On<AudioSource>("phonepart1")->enabled());
}

}  // namespace
}  // namespace pizza
