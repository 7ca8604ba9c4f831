/*
 * Plays the ingredient game through pointer gestures and checks its counting, scoring and scene
 * changes. GoogleTest builds a new fixture, and with it a new KitchenApp, for each test. The
 * helpers read class-wide state, so a scene has to be started before manager() is used. Most
 * checks rest on the Pancakes dressing with its two ingredients and 10 s limit.
 */
#include "kitchen/mini_games/mini_game_drag_the_ingredients_manager.h"

#include <gtest/gtest.h>

#include "engine/physics2d/physics2d.h"
#include "engine/ui/image.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/data/kitchen_data.h"
#include "kitchen/frame/toast.h"
#include "kitchen/mini_games/dragable_item.h"
#include "kitchen/mini_games/mini_game_timer.h"
#include "kitchen/mini_games/quality_manager.h"
#include "kitchen/result/end_screen_manager.h"
#include "kitchen/testing/phase_scene.h"

namespace kitchen {

using namespace gb;
namespace {

struct Drag : ::testing::Test {
  testing::KitchenApp k;
  MiniGameDragTheIngredientsManager* manager() {
    return MiniGameDragTheIngredientsManager::Instance->get();
  }
  // A new record shows that a round has been scored, which the first test uses as its signal to
  // stop waiting.
  int Records() { return static_cast<int>(QualityManager::qualities->size()); }
};

TEST_F(Drag, PlacingEveryIngredientScoresTheTimeLeftAndGoesOn) {
  testing::StartPhase(k, "Pancakes", 0);
  EXPECT_EQ(manager()->ingredientsToDrag, 2);
  EXPECT_EQ(MiniGameTimer::limitTime, 10);
  ASSERT_TRUE(k.Drag("FlourStart", "FlourTarget"));
  EXPECT_EQ(manager()->ingredientsToDrag, 1);
  // Placed: a child of its target, its own picture off, the target's on, no more drags.
  SceneObject* flour = k.Find("FlourTarget/FlourStart");
  ASSERT_NE(flour, nullptr);
  EXPECT_FALSE(flour->GetComponent<Image>()->enabled());
  EXPECT_TRUE(k.Find("FlourTarget")->GetComponent<Image>()->enabled());
  EXPECT_FALSE(flour->GetComponent<DragableItem>()->enabled());
  // The last one, held over its place until it lands there.
  Gestures g = k.app().gestures();
  Vector2 at = k.PointOf("EggsStart");
  g.Down(at);
  // The pointer stays down at the end of the move, so the placement has to come from the contact
  // and not from the release.
  at = g.MoveAlong(at, k.PointOf("EggsTarget"), 10);
  while (Records() == 0) k.Frames(1);
  // Read before the release, so that the 3.8 s wait below is measured from the frame that scored.
  float scored = Time::time();
  g.Up(at);
  // Letting go of an item that is already placed must not add a second record.
  ASSERT_EQ(Records(), 1);
  EXPECT_EQ(QualityManager::qualities.get()[0].quality, Quality::Perfect);
  EXPECT_EQ(QualityManager::qualities.get()[0].phaseName, "拖动配料");
  EXPECT_FALSE(MiniGameTimer::started);
  EXPECT_TRUE(k.Active("ToastBg/Perfect"));
  EXPECT_TRUE(Toast::done);
  while (GlobalVariables::creationPhaseIndex == 0) k.Frames(1);
  // The loop above sees the phase change at a frame's end, so the time is compared with a small
  // tolerance.
  EXPECT_NEAR(Time::time() - scored, 3.8f, 0.02f);
  EXPECT_TRUE(k.Active("ToastBg/Perfect"));  // it stays through the transition
  k.Run(1.35f);
  EXPECT_EQ(k.Scene(), "KneadTheDough");
}

TEST_F(Drag, AnItemLetGoAwayFromItsPlaceGoesBack) {
  testing::StartPhase(k, "Pancakes", 0);
  SceneObject* eggs = k.Find("EggsStart");
  Vector3 start = eggs->transform().position();
  // Round its own place, then over the other ingredient's place.
  Gestures g = k.app().gestures();
  Vector2 from = k.PointOf("EggsStart"), over = k.PointOf("FlourTarget");
  g.Down(from);
  // The detour keeps the item off EggsTarget, where contact would place it and defeat the test.
  Vector2 at = g.MoveAlong(from, from + Vector2(140, 920), 10);
  at = g.MoveAlong(at, over + Vector2(0, 250), 10);
  at = g.MoveAlong(at, over, 10);
  // Gives the contact with FlourTarget time to be reported; the item must ignore it because that
  // is not its endPos.
  k.Frames(3);
  g.Up(at);
  // Exact equality holds because OnEndDrag writes back the stored position and does not calculate
  // it anew.
  EXPECT_EQ(eggs->transform().position(), start);
  EXPECT_EQ(manager()->ingredientsToDrag, 2);
}

TEST_F(Drag, ATimeOutFailsWithoutARecordAndALatePlacementScoresFailed) {
  testing::StartPhase(k, "Pancakes", 0);
  // Just past the 10 s limit, and still within the 3.8 s failure wait that follows.
  k.Run(10.05f);
  EXPECT_EQ(Records(), 0);
  EXPECT_TRUE(EndScreenManager::failed);
  EXPECT_TRUE(k.Active("ToastBg/Failed"));
  // Items can still be placed during the failure wait; the last one scores Failed.
  ASSERT_TRUE(k.Drag("FlourStart", "FlourTarget"));
  ASSERT_TRUE(k.Drag("EggsStart", "EggsTarget"));
  // This record comes from the late placement, since the time-out calls MiniGameFailed without
  // scoring.
  ASSERT_EQ(Records(), 1);
  EXPECT_EQ(QualityManager::qualities.get()[0].quality, Quality::Failed);
  // The failure wait and then the scene transition. The phase index stays 0 because the phase was
  // not completed.
  k.Run(3.8f + 1.35f);
  EXPECT_EQ(k.Scene(), "EndGameScreen");
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 0);
}

TEST_F(Drag, ADressingWithoutStartItemsEndsOnTheFirstPlacedOne) {
  ObjectTemplate::Register("TestDressingWithoutStart", [](SceneObject* root) {
    // The dressing hangs one level below the registered root, so its EggsStart is not a direct
    // child of the manager's prefab and is not counted. FlourStart loses the counted word from its
    // name as well.
    ObjectTemplate("PancakesDressing").Instantiate(root)->FindChild("FlourStart")->SetName("Flour");
  });
  k.Start();
  PlayerPrefs::SetString("TutorialDragTheIngredients", "WK");
  Dish* pancakes = FindDish("Pancakes");
  // The phase has to be changed before the scene loads, because the manager's Start reads the
  // template from it.
  pancakes->creationPhases[0].gameVersionPrefab = ObjectTemplate("TestDressingWithoutStart");
  GlobalVariables::dishInCreation = pancakes;
  k.Load("DragTheIngredients");
  EXPECT_EQ(manager()->ingredientsToDrag, 0);
  ASSERT_TRUE(k.Drag("PancakesDressing(Clone)/Flour", "FlourTarget"));
  // The count falls from 0 to -1, and one placement is enough to score although the eggs are still
  // unplaced.
  EXPECT_EQ(manager()->ingredientsToDrag, -1);
  EXPECT_EQ(Records(), 1);
}

}  // namespace
}  // namespace kitchen
