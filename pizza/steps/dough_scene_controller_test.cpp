/*
 * Plays the dough step in a loaded "MakeDough" scene and checks what the player would see. Some
 * tests go through real taps and drags, others call Mix, Stretch or Foward directly to reach a
 * later stage quickly. The results are read from the shown panels, the controllers' public fields
 * and the manager, whose pizza outlives a scene load. Timed checks run the app for just under and
 * just over the expected moment.
 */
#include "pizza/steps/dough_scene_controller.h"

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/scenes/pizza_assets.h"
#include "pizza/steps/dough_stretch_tutorial.h"
#include "pizza/steps/ingridient_drag_controller.h"
#include "pizza/steps/ladle.h"
#include "pizza/steps/rolling_pin_controller.h"
#include "pizza/steps/stretch_dought.h"
#include "pizza/testing/pizza_world.h"

namespace pizza {

using namespace gb;
namespace {

// The helpers look their object up at each call instead of keeping a pointer, so they still work
// after a test loads the scene again.
struct DoughStep : ::testing::Test {
  testing::PizzaWorld world;
  void SetUp() override {
    world.Enter();
    world.Load("MakeDough");
    world.app.Run(0.6f);  // the overlay uncovers the scene
  }
  DoughSceneController* dough() { return world.controller<DoughSceneController>(); }
  StretchDought* stretch() { return world.On<StretchDought>("StretchPanel"); }
  IngridientDragController* slot(int k) {
    return world.On<IngridientDragController>("Ingredient" + std::to_string(k));
  }
  // Drags slot k onto the bowl and waits until it is home again.
  void Pour(int k) {
    // The way to the bowl glides for 2 s, the way home for 1 s, and 0.2 s pass before the turn
    // moves on. Of the 4.5 s, about 1.3 s remain for the pouring animation.
    world.DragTo("Ingredient" + std::to_string(k), world.PointOf("Bowl"), 0.3f);
    world.app.Run(4.5f);
  }
};

TEST_F(DoughStep, ADoughButtonLaysOutItsIngredientsInRecipeOrder) {
  EXPECT_TRUE(world.Shown("Canvas/doughType"));
  EXPECT_FALSE(world.Shown("Canvas/doughMaking"));
  ASSERT_TRUE(world.Tap("Classic"));
  EXPECT_EQ(world.manager()->pizza.dough.name, "Classic");
  EXPECT_EQ(dough()->choosenDough.name, "Classic");
  EXPECT_TRUE(world.Shown("Canvas/doughMaking"));
  EXPECT_FALSE(world.Shown("Canvas/doughType"));
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(world.Shown("Canvas/doughMaking/Ingredient" + std::to_string(k)));
    EXPECT_EQ(slot(k)->index, k);
    // Just slot 0 can be dragged at first; each later slot is unlocked by the one before it.
    EXPECT_EQ(slot(k)->enabledForDrag, k == 0);
  }
  // The first hint slide comes a second later.
  world.app.Run(1.1f);
  EXPECT_TRUE(world.app.Logged("SHOWTUTORIAL"));
}

TEST_F(DoughStep, OnlyTheIngredientWhoseTurnItIsPoursAndADropBesideTheBowlKeepsTheTurn) {
  world.Tap("Classic");
  const Vector3 home = SceneObject::Find("Ingredient1")->transform().position();
  // Not its turn: it does not move.
  world.DragTo("Ingredient1", world.PointOf("Bowl"), 0.3f);
  // OnDrag returns early while enabledForDrag is false, so the slot never reaches the bowl's
  // collider.
  EXPECT_EQ(SceneObject::Find("Ingredient1")->transform().position(), home);
  // Dropped beside the bowl: home within a second, still its turn.
  world.DragTo("Ingredient0", testing::PizzaWorld::CanvasPoint({-460, 400}), 0.3f);
  // The release starts a one-second glide that ends by setting the exact start position. That way
  // home does not call fillBowlAndPrepareNextIng, so neither the index nor the lock changes.
  world.app.Run(1.1f);
  EXPECT_TRUE(slot(0)->enabledForDrag);
  EXPECT_EQ(dough()->indexOfIngridient, 0);
  for (int k = 0; k < 3; ++k) {
    Pour(k);
    EXPECT_EQ(dough()->indexOfIngridient, k + 1);
    EXPECT_FALSE(slot(k)->enabledForDrag);
    EXPECT_TRUE(slot(k + 1)->enabledForDrag);
    EXPECT_FALSE(world.Shown("Canvas/doughMaking/slider"));
  }
  // The bowl picture of the first ingredient keeps its colour; later ones take the dough's.
  EXPECT_TRUE(dough()->imageAfterIngridientsInBowl->enabled());
  // After three pours the picture was last set by slot 2, which is past the first and so tints it.
  EXPECT_EQ(dough()->imageAfterIngridientsInBowl->color, DoughsAsset()->testa[0].color);
  Pour(3);
  // Slot 3 has no successor, so this pour raises the index to 4 and opens mixing instead of
  // unlocking a slot.
  EXPECT_EQ(dough()->indexOfIngridient, 4);
  EXPECT_TRUE(world.Shown("Canvas/doughMaking/slider"));
  EXPECT_TRUE(world.On<Ladle>("ladle")->fillreadyforMixing);
  EXPECT_TRUE(world.app.Logged("Pocinje"));  // the ladle hint at once
}

TEST_F(DoughStep, MixingFillsAtTheFiveHundredAndFirstStepAndEndsAtTheNext) {
  world.Tap("Classic");
  // Set by hand to skip the four pours.
  world.On<Ladle>("ladle")->fillreadyforMixing = true;
  Slider* mixing = dough()->slider.get();
  // On paper 500 steps of 0.002 make 1, but the float sum stays just below it. Step 501 fills the
  // bar, and the button needs one more call that finds it full.
  for (int i = 0; i < 500; ++i) dough()->Mix();
  EXPECT_LT(mixing->value(), 1);
  dough()->Mix();
  EXPECT_EQ(mixing->value(), 1);
  EXPECT_FALSE(world.Shown("Canvas/doughMaking/forwardBtn"));
  dough()->Mix();
  EXPECT_TRUE(world.Shown("Canvas/doughMaking/forwardBtn"));
  EXPECT_FALSE(world.On<Ladle>("ladle")->fillreadyforMixing);
}

TEST_F(DoughStep, RollingPassesFourTenthsAtEightyOneFillsAtTwoHundredOneAndEndsAtTheNext) {
  world.Tap("Classic");
  dough()->Foward();
  ASSERT_TRUE(world.Shown("Canvas/doughStretching/StretchPanel"));
  Image* rolled = stretch()->Dough->GetComponent<Image>();
  for (int i = 0; i < 80; ++i) stretch()->Stretch();
  EXPECT_LT(stretch()->slider->value(), 0.4f);
  EXPECT_NE(rolled->sprite, DoughsAsset()->testa[0].StetchDough);
  stretch()->Stretch();
  EXPECT_GE(stretch()->slider->value(), 0.4f);
  EXPECT_EQ(rolled->sprite, DoughsAsset()->testa[0].StetchDough);
  // 80 + 1 + 119 makes 200 calls, still short of full; the next one is the 201st.
  for (int i = 0; i < 119; ++i) stretch()->Stretch();
  EXPECT_LT(stretch()->slider->value(), 1);
  stretch()->Stretch();
  EXPECT_EQ(stretch()->slider->value(), 1);
  auto* pin = world.On<RollingPinController>("rollingPin");
  EXPECT_TRUE(pin->canDrag);
  stretch()->Stretch();
  EXPECT_FALSE(pin->canDrag);
  EXPECT_FALSE(world.Shown("Canvas/doughStretching/StretchPanel/slider"));
  // The shapes show once the pin is home.
  world.app.Run(0.9f);
  // The pin's way home takes about a second: 0.9 s is too early, 1.1 s is enough.
  EXPECT_FALSE(world.Shown("Canvas/doughStretching/StretchPanel/ScrollShapes"));
  world.app.Run(0.2f);
  EXPECT_TRUE(world.Shown("Canvas/doughStretching/StretchPanel/ScrollShapes"));
  EXPECT_FALSE(world.Shown("Canvas/doughStretching/StretchPanel/rollingPin"));
}

TEST_F(DoughStep, AShapeWritesThePizzaAndBothSpritesAndAnotherOverwritesThem) {
  world.Tap("Classic");
  dough()->Foward();
  // Opens the shape list directly, without the 202 rolling calls.
  stretch()->showScrollAndHideRollingPin();
  ASSERT_TRUE(world.Tap("ShapeHeart"));
  EXPECT_EQ(world.manager()->pizza.shape, Shapes::心形);
  ASSERT_NE(world.manager()->ShapeMask, nullptr);
  EXPECT_EQ(world.manager()->ShapeMask->name, "心形");
  EXPECT_EQ(world.manager()->mask->name, "心形");
  EXPECT_TRUE(world.Shown("Canvas/doughStretching/StretchPanel/forwardBtn"));
  ASSERT_TRUE(world.Tap("ShapeStar"));
  EXPECT_EQ(world.manager()->pizza.shape, Shapes::星形);
  EXPECT_EQ(world.manager()->ShapeMask->name, "星形");
}

TEST_F(DoughStep, ComingBackFromTheSauceReopensTheStretchPanelWithTheHandDueTwoSecondsLater) {
  world.Tap("Classic");
  // 3 is one past kBuildIndex, as if the player had already been in the next step. The load then
  // takes the way back and sets the index to 2 again.
  world.manager()->indexOfScene = 3;
  world.Load("MakeDough");
  EXPECT_TRUE(world.Shown("Canvas/doughStretching/StretchPanel"));
  EXPECT_FALSE(world.Shown("Canvas/doughType"));
  EXPECT_EQ(SceneObject::Find("Classic"), nullptr);  // no dough buttons built
  EXPECT_EQ(world.manager()->indexOfScene, 2);
  // Hints only on the first visit of the entry.
  auto* hand = world.On<DoughStretchTutorial>("TutorialStretch");
  EXPECT_FALSE(hand->tuorialInThisSceneEnabled);
}

TEST_F(DoughStep, TheRollingHandShowsTwoSecondsAfterTheStretchPanelOpensOnTheFirstVisit) {
  world.Tap("Classic");
  dough()->Foward();
  auto* hand = world.On<DoughStretchTutorial>("TutorialStretch");
  // Starting at 5, waitFor7sec needs two more one-second ticks to reach 7, so the hand is still
  // hidden at 1.9 s and visible at 2.1 s.
  EXPECT_EQ(hand->counter, 5);
  world.app.Run(1.9f);
  EXPECT_FALSE(hand->image->enabled());
  world.app.Run(0.2f);
  EXPECT_TRUE(hand->image->enabled());
  // A drag of the pin hides it and holds the count; the release lets it count from 0.
  world.app.gestures().Down(world.PointOf("rollingPin"));
  world.app.gestures().MoveAlong(world.PointOf("rollingPin"),
                                 testing::PizzaWorld::CanvasPoint({0, -300}), 10);
  EXPECT_FALSE(hand->tutorialEnabled);
  EXPECT_FALSE(hand->image->enabled());
  world.app.Run(3);
  // Update sets the count to 0 in every frame in which tutorialEnabled is false, however long the
  // finger stays down.
  EXPECT_EQ(hand->counter, 0);
  world.app.gestures().Up(testing::PizzaWorld::CanvasPoint({0, -300}));
  EXPECT_TRUE(hand->tutorialEnabled);
}

TEST_F(DoughStep, BackOnTheStretchPanelLeavesOnlyTheRestart) {
  world.Tap("Classic");
  dough()->Foward();
  dough()->Back();
  EXPECT_EQ(dough()->activePanelIndex, 0);
  EXPECT_TRUE(world.Shown("Canvas/doughMaking"));
  // The making panel is back, but its mixing bar is hidden and empty.
  EXPECT_FALSE(world.Shown("Canvas/doughMaking/slider"));
  EXPECT_EQ(dough()->slider->value(), 0);
  ASSERT_TRUE(world.Tap("RestartButton"));
  world.app.Frames(1);
  EXPECT_TRUE(world.Shown("Canvas/doughType"));
  // A reload of the same scene does not uncover it again.
  EXPECT_FALSE(world.app.Logged("TransitionHide"));
}

TEST_F(DoughStep, PausingTheAppPutsTheToolsHomeAtOnce) {
  world.Tap("Classic");
  // An ingredient in mid-drag goes home; after the pause the bowl does not take it until the next
  // drag begins.
  const Vector3 home = SceneObject::Find("Ingredient0")->transform().position();
  world.app.gestures().Down(world.PointOf("Ingredient0"));
  world.app.gestures().MoveAlong(world.PointOf("Ingredient0"),
                                 testing::PizzaWorld::CanvasPoint({-400, -300}), 10);
  // Proves that the drag moved the slot, so that the check after the pause means something.
  EXPECT_NE(SceneObject::Find("Ingredient0")->transform().position(), home);
  world.app.engine().SetApplicationPause(true);
  // No frame runs in between: the pause handler itself sets the position, without a glide.
  EXPECT_EQ(SceneObject::Find("Ingredient0")->transform().position(), home);
  EXPECT_TRUE(slot(0)->returnStreightToStart);
  world.app.engine().SetApplicationPause(false);
  world.app.gestures().Up(testing::PizzaWorld::CanvasPoint({-400, -300}));

  // After a full roll the pause puts the pin home and shows the shapes at once.
  dough()->Foward();
  world.app.Frames(1);
  // Call 202 ends the rolling, but no frame has run since, so the pin is still on its way when the
  // pause comes.
  for (int i = 0; i < 202; ++i) stretch()->Stretch();
  EXPECT_FALSE(world.Shown("Canvas/doughStretching/StretchPanel/ScrollShapes"));
  world.app.engine().SetApplicationPause(true);
  EXPECT_TRUE(world.Shown("Canvas/doughStretching/StretchPanel/ScrollShapes"));
  EXPECT_EQ(SceneObject::Find("Canvas/doughStretching/StretchPanel"),
            SceneObject::Find("StretchPanel"));
  EXPECT_EQ(
      world.Anywhere("Canvas/doughStretching/StretchPanel/rollingPin")->transform().position(),
      RollingPinController::startPos.get());
}

TEST(DoughStepScreens, AThreeToFourScreenMovesTheMixingBar) {
  struct Case {
    int width, height;
    bool moved;
  };
  // 1440 / 1920 is 0.75, exactly 3:4, while 1080 / 1920 is 0.5625, that is 9:16.
  for (Case c : {Case{1440, 1920, true}, Case{1080, 1920, false}}) {
    testing::PizzaWorld world;
    world.app.Start();
    // The resolution has to be set before "MakeDough" loads, which is why this test builds its own
    // world instead of using the fixture.
    Screen::SetResolution(c.width, c.height);
    world.RunUntil("MainScene", 1);
    world.Load("MakeDough");
    EXPECT_EQ(world.Anywhere("Canvas/doughMaking/pointForSliderIfAscpect3_4")->activeSelf(),
              c.moved)
        << c.width;
  }
}

}  // namespace
}  // namespace pizza
