/*
 * Checks how reactions are drawn, then plays whole deliveries against the clock. The times come
 * from adding up the pauses and walks of the controller's coroutines, with runs that stop just
 * before and just after each event. The manager holds the ordered pizza, the made pizza and the
 * customer index, so these are set before the scene loads.
 */
#include "pizza/steps/deliver_scene_controller.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/global_variables_oven.h"
#include "pizza/scenes/pizza_assets.h"
#include "pizza/steps/char_controller.h"
#include "pizza/testing/pizza_world.h"

namespace pizza {

using namespace gb;
namespace {

TEST(CustomerReaction, SmallIndicesComeUpMoreOften) {
  struct Case {
    int pictures;
    std::map<int, int> picked;  // index -> draws of the 12n - 12 (one draw for a single picture)
  };
  // Every draw is tried once, so the counts are exact: 12 draws split 11 and 1 for two pictures,
  // and 24 split 10, 13 and 1 for three.
  const Case cases[] = {{1, {{0, 1}}}, {2, {{0, 11}, {1, 1}}}, {3, {{0, 10}, {1, 13}, {2, 1}}}};
  for (const Case& c : cases) {
    std::map<int, int> picked;
    // For a single picture 12 * 1 - 12 is 0; at least one draw keeps the loop from being skipped.
    const int draws = std::max(1, CharController::DrawRange(c.pictures));
    for (int r = 0; r < draws; ++r) ++picked[CharController::ReactionIndex(r, c.pictures)];
    EXPECT_EQ(picked, c.picked) << c.pictures;
  }
}

struct Delivery : ::testing::Test {
  testing::PizzaWorld world;
  void SetUp() override {
    world.Enter();
    world.manager()->orderedPizza = OrdersAsset()->orders[0];
  }
  CharController* customer() {
    return world.controller<DeliverSceneController>()->Character->GetComponent<CharController>();
  }
};

TEST_F(Delivery, TheVerdictComesFourSecondsInAndTheCustomerAnswersWithItsPictureAndLine) {
  struct Case {
    bool same;
    const char* line;
  };
  for (Case c : {Case{false, "差评! :( :( :( "}, Case{true, "好评 :) :) :) "}}) {
    SCOPED_TRACE(c.line);
    // The ordered pizza itself must match, and an empty one must not.
    world.manager()->pizza = c.same ? *OrdersAsset()->orders[0] : Pizza{};
    world.manager()->charPrefabIndex = 1;
    // Host calls add up over both turns, so only the difference from here counts.
    const int ads = world.HostCalls("show_Inter_Ad");
    world.Load("checkOrderAndDeliverPizza");
    EXPECT_EQ(world.manager()->indexOfScene, 7);
    EXPECT_TRUE(world.app.Logged("PIZZA"));
    ASSERT_TRUE(SceneObject::Find("Customer2(Clone)"));  // the one the order desk chose
    EXPECT_FALSE(world.Shown("Canvas/TakeAnotherOrderBtn"));
    // The verdict is due at 1 + 2 + 1 = 4 s; these runs stop at 3.9 s and 4.1 s.
    world.app.Run(3.9f);
    EXPECT_FALSE(world.app.Logged(c.line));
    world.app.Run(0.2f);
    EXPECT_TRUE(world.app.Logged(c.line));
    EXPECT_EQ(world.controller<DeliverSceneController>()->happyWithPizza, c.same);
    EXPECT_EQ(customer()->GetComponent<Animator>()->GetBool("happy"), c.same);
    // The customer has walked over at 11 s and answers.
    world.app.Run(6.8f);
    EXPECT_FALSE(world.Shown("Canvas/dialogCloud"));
    world.app.Run(0.2f);
    ASSERT_TRUE(world.Shown("Canvas/dialogCloud"));
    const CharController* figure = customer();
    const auto& pictures = c.same ? figure->reactionsHappy : figure->reactionsUnhappy;
    const auto& lines = c.same ? figure->reactionsHappytxt : figure->reactionsUnhappytxt;
    // One index must serve both lists, or the picture and the line would not belong together.
    EXPECT_EQ(world.On<Image>("dialogCloud/Reaction")->sprite, pictures[figure->index]);
    EXPECT_EQ(world.On<Text>("dialogCloud/Line")->text, lines[figure->index]);
    // The button 2 s later, with one interstitial request for the visit.
    world.app.Run(1.9f);
    EXPECT_FALSE(world.Shown("Canvas/TakeAnotherOrderBtn"));
    world.app.Run(0.2f);
    EXPECT_TRUE(world.Shown("Canvas/TakeAnotherOrderBtn"));
    EXPECT_EQ(world.HostCalls("show_Inter_Ad") - ads, 1);
    // Further time on the scene must not bring a second request.
    world.app.Run(5);
    EXPECT_EQ(world.HostCalls("show_Inter_Ad") - ads, 1);
  }
}

TEST_F(Delivery, TheNextOrderLeavesOnceForTheOrderDeskThatRingsAtOnce) {
  world.Load("checkOrderAndDeliverPizza");
  // The button shows at about 13 s and its entrance ends 2 s later, so at 15.2 s it is at rest.
  world.app.Run(15.2f);
  world.manager()->counterForInterstitial = 1;
  ASSERT_TRUE(world.Tap("TakeAnotherOrderBtn"));
  EXPECT_FALSE(world.On<Button>("TakeAnotherOrderBtn")->interactable);
  // The first tap has disabled the button, so this one must not start another departure.
  world.Tap("TakeAnotherOrderBtn");
  // Just past the 2 s wait in NextOrder, after which the counter and the flag are set.
  world.app.Run(2.1f);
  EXPECT_EQ(world.manager()->counterForInterstitial, 0);  // 1 + 1 wraps at 2
  EXPECT_TRUE(GlobalVariables_oven::takeAnotherOrder);
  ASSERT_TRUE(world.RunUntil("TransitionScene", 0.6f));
  ASSERT_TRUE(world.RunUntil("MainScene", 1.1f));
  EXPECT_TRUE(world.app.Logged("Ponovo smo na main sceni 2"));
  EXPECT_FALSE(SceneObject::Find("logo"));
}

}  // namespace
}  // namespace pizza
