/*
 * Plays omelette phases through a test app and checks turn counts, records, scenes and the
 * class-wide arrow state. Two tests set ingredientAmount between BeginRun and LoadPhase; the third
 * starts the phase with its own amount. After each tap, time is run in steps chosen around the
 * manager's 3 s fade, its 3.8 s wait and the scene transition that follows.
 */
#include "kitchen/mini_games/mini_game_tap_at_the_right_time_manager.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/mini_games/goal_progress_bar.h"
#include "kitchen/mini_games/quality_manager.h"
#include "kitchen/result/end_screen_manager.h"
#include "kitchen/testing/phase_scene.h"

namespace kitchen {

using namespace gb;
namespace {

struct TapAtTheRightTime : ::testing::Test {
  testing::KitchenApp k;
  const std::vector<QualityOfPhase>& records() { return QualityManager::qualities.get(); }
  MiniGameTapAtTheRightTimeManager* manager() {
    return k.Find("MiniGameManager")->GetComponent<MiniGameTapAtTheRightTimeManager>();
  }
  // Frames until the arrow is `fraction` along the bar (a tap takes two frames more).
  void RunArrowTo(float fraction) {
    // The cap of 600 frames ends the wait if the arrow never gets there, so that case shows up as
    // a failed check rather than a hang.
    for (int i = 0; i < 600 && GoalProgressBar::timePassed / GoalProgressBar::limitTime < fraction;
         ++i)
      k.Frames(1);
  }
  // Looked up anew on each call, because every turn replaces the copy.
  SceneObject* Egg() { return k.Find("PrefabHolder")->GetChild(0); }
};

TEST_F(TapAtTheRightTime, NoneOrOneUnitOfTheIngredientPlaysOneTurn) {
  for (int amount : {0, 1}) {
    SCOPED_TRACE(amount);
    // Each amount gets an app of its own, and the single record expected below relies on the
    // second pass starting without the first one's.
    testing::KitchenApp app;
    Dish* omelette = testing::BeginRun(app, "Omelette", 0);
    // The amount has to be set before the phase loads, because the manager reads it once, in
    // Start.
    omelette->creationPhases[0].ingredientAmount = amount;
    testing::LoadPhase(app);
    auto* m = app.Find("MiniGameManager")->GetComponent<MiniGameTapAtTheRightTimeManager>();
    EXPECT_EQ(m->amountToDo, 1);
    // This waits on seconds passed, not on a fraction of the sweep as RunArrowTo does.
    for (int i = 0; i < 600 && GoalProgressBar::timePassed < 0.97f; ++i) app.Frames(1);
    ASSERT_TRUE(app.Tap("TapZone"));
    EXPECT_EQ(m->amountToDo, 0);
    ASSERT_EQ(QualityManager::qualities->size(), 1u);
    EXPECT_EQ(QualityManager::qualities.get()[0].quality, Quality::Perfect);
    EXPECT_FALSE(app.Active("TapZone"));
    // 3.85 s is just past the 3.8 s wait, so the index has advanced; the new scene is checked only
    // after another 1.35 s for the transition.
    app.Run(3.85f);
    EXPECT_EQ(GlobalVariables::creationPhaseIndex, 1);
    EXPECT_FALSE(EndScreenManager::failed);
    app.Run(1.35f);
    EXPECT_EQ(app.Scene(), "TapWhenItsDone");
    EXPECT_EQ(QualityManager::qualities->size(), 1u);
  }
}

TEST_F(TapAtTheRightTime, ThreeUnitsPlayThreeTurnsWithAFadeAndAFreshEggEach) {
  Dish* omelette = testing::BeginRun(k, "Omelette", 0);
  omelette->creationPhases[0].ingredientAmount = 3;
  testing::LoadPhase(k);
  EXPECT_EQ(manager()->amountToDo, 3);
  for (int turn = 1; turn <= 3; ++turn) {
    SCOPED_TRACE(turn);
    ASSERT_EQ(k.Find("PrefabHolder")->childCount(), 1);
    SceneObject* egg = Egg();
    EXPECT_EQ(egg->name(), "EggToCrack(Clone)");
    EXPECT_TRUE(k.Active("TapZone"));
    EXPECT_FALSE(k.Active("Toast/ToastBg"));
    RunArrowTo(0.45f);
    ASSERT_TRUE(k.Tap("TapZone"));
    EXPECT_FALSE(GoalProgressBar::started);
    EXPECT_FALSE(k.Active("TapZone"));
    ASSERT_EQ(records().size(), static_cast<std::size_t>(turn));
    EXPECT_EQ(records().back().phaseName, "抓住时机点");
    // The exact quality is left open, but a Failed tap would take the failure path and there would
    // be no further turn.
    EXPECT_NE(records().back().quality, Quality::Failed);
    k.Run(0.7f);
    EXPECT_TRUE(Egg()->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Crack"));
    if (turn == 3) break;
    // 0.7 + 2.4 = 3.1 s after the tap, which lies between the fade at 3 s and the next turn at 3.8
    // s.
    k.Run(2.4f);                             // 3 s after the tap: the black fade
    EXPECT_TRUE(k.Active("Toast/ToastBg"));  // kept up until the next turn
    EXPECT_TRUE(k.Find("Canvas/TransitionBlack")
                    ->GetComponent<Animator>()
                    ->GetCurrentAnimatorStateInfo(0)
                    .IsName("Show"));
    k.Run(0.75f);  // 3.8 s: the next turn with a new egg
    EXPECT_TRUE(GoalProgressBar::started);
    EXPECT_EQ(k.Find("PrefabHolder")->childCount(), 1);
    // A different object under the holder shows that the egg was replaced and not merely reset.
    EXPECT_NE(Egg(), egg);
  }
  // The third turn left the loop 0.7 s after its tap, so this reaches 3.9 s, past the 3.8 s wait
  // before MiniGameDone.
  k.Run(3.2f);
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 1);
  k.Run(1.35f);
  EXPECT_EQ(k.Scene(), "TapWhenItsDone");
}

TEST_F(TapAtTheRightTime, AFailedTurnEndsTheGameAtOnce) {
  testing::StartPhase(k, "Omelette", 0);  // seven turns
  EXPECT_EQ(manager()->amountToDo, 7);
  k.Run(2.2f);  // the arrow stops at the end of its sweep
  EXPECT_FALSE(GoalProgressBar::started);
  // A tap still scores after the arrow has stopped by itself, here with the deviation at the end
  // of the sweep.
  ASSERT_TRUE(k.Tap("TapZone"));
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].quality, Quality::Failed);
  EXPECT_TRUE(EndScreenManager::failed);
  EXPECT_TRUE(k.Active("ToastBg/Failed"));
  k.Run(3.7f);
  EXPECT_FALSE(GoalProgressBar::started);  // no next turn
  EXPECT_FALSE(k.Active("TapZone"));
  // 3.7 + 0.2 = 3.9 s passes the 3.8 s failure wait, and the remaining 1.35 s covers the
  // transition.
  k.Run(0.2f + 1.35f);
  EXPECT_EQ(k.Scene(), "EndGameScreen");
  EXPECT_EQ(records().size(), 1u);
  // The failure path does not advance the index, so it stays at the phase that was lost.
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 0);
}

}  // namespace
}  // namespace kitchen
