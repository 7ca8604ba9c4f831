/*
 * Plays the tap phase in a simulated app, from its start to the end screen, by tapping TapZone and
 * letting counted seconds pass. The checks read the class-wide records, bar state and phase index,
 * so the manager is judged by its effects. A good tap, a run-out and a replaced scene are covered.
 */
#include "kitchen/mini_games/mini_game_tap_when_its_done_manager.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/data/kitchen_data.h"
#include "kitchen/frame/sound_manager_chef.h"
#include "kitchen/mini_games/goal_progress_bar.h"
#include "kitchen/result/end_screen_manager.h"
#include "kitchen/testing/phase_scene.h"

namespace kitchen {

using namespace gb;
namespace {

struct TapWhenItsDone : ::testing::Test {
  testing::KitchenApp k;
  const std::vector<QualityOfPhase>& records() { return QualityManager::qualities.get(); }
  AudioSource* effect() { return SoundManager_chef::Instance()->effect.get(); }
  // The pan exists only once Prepare has instantiated the version prefab, so it is looked up on
  // each call.
  Animator* pan() {
    return k.Find("VersionPrefabHolder/OmeletteStove(Clone)/Pan")->GetComponent<Animator>();
  }
};

TEST_F(TapWhenItsDone, TheSweepStartsAfterThePreparationAndOnlyTheFirstTapCounts) {
  testing::StartPhase(k, "Omelette", 1);
  EXPECT_TRUE(k.Find("PrefabHolder/OmeletteInPan(Clone)"));
  // 0.6 s is short of the 0.8 s preparation; the 0.3 s below carries it past.
  k.Run(0.6f);
  EXPECT_FALSE(GoalProgressBar::started);
  EXPECT_FALSE(effect()->isPlaying());
  k.Run(0.3f);
  EXPECT_TRUE(GoalProgressBar::started);
  EXPECT_TRUE(effect()->isPlaying());
  EXPECT_EQ(effect()->clip->name, "sizzle");
  // One frame lets the animator act on the trigger that was just set.
  k.Frames(1);
  EXPECT_TRUE(pan()->GetCurrentAnimatorStateInfo(0).IsName("Simmer"));
  // Steps up to the goal; the cap of 600 frames ends the loop if the sweep does not advance.
  for (int i = 0; i < 600 && GoalProgressBar::timePassed < 2.2f; ++i) k.Frames(1);
  ASSERT_TRUE(k.Tap("TapZone"));
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].quality, Quality::Perfect);
  EXPECT_EQ(records()[0].phaseName, "抓住时机点");
  EXPECT_FALSE(effect()->isPlaying());
  k.Frames(1);
  EXPECT_TRUE(pan()->GetCurrentAnimatorStateInfo(0).IsName("Off"));
  ASSERT_TRUE(k.Tap("TapZone"));  // ignored
  EXPECT_EQ(records().size(), 1u);
  // MiniGameDone is scheduled 1 s after a good tap; it hides the zone and raises the index from 1
  // to 2.
  k.Run(1);
  EXPECT_FALSE(k.Active("TapZone"));
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 2);
  k.Run(3.8f + 1.35f);
  EXPECT_EQ(k.Scene(), "EndGameScreen");
  EXPECT_FALSE(EndScreenManager::failed);
}

TEST_F(TapWhenItsDone, ARunOutFailsAndALateTapIsScoredOnce) {
  testing::StartPhase(k, "Omelette", 1);
  // The preparation plus slightly more than the whole sweep, so the time-out has fired.
  k.Run(0.8f + 3.05f);
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].quality, Quality::Failed);
  auto* m = k.Find("MiniGameManager")->GetComponent<MiniGameTapWhenItsDoneManager>();
  EXPECT_EQ(m->quality, Quality::Failed);
  EXPECT_TRUE(k.Active("ToastBg/Failed"));
  EXPECT_FALSE(effect()->isPlaying());
  EXPECT_FALSE(EndScreenManager::failed);  // set when the run leaves
  ASSERT_TRUE(k.Tap("TapZone"));
  // The run-out left done false, so this tap passes the guard in Done; the next one does not.
  ASSERT_EQ(records().size(), 2u);
  EXPECT_EQ(records()[1].quality, Quality::Failed);  // where the arrow stopped, past the end
  ASSERT_TRUE(k.Tap("TapZone"));
  EXPECT_EQ(records().size(), 2u);
  k.Run(3.8f);
  EXPECT_TRUE(EndScreenManager::failed);
  k.Run(1.35f);
  EXPECT_EQ(k.Scene(), "EndGameScreen");
  // Only MiniGameDone raises the index, so a failed run leaves it at 1.
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 1);
}

// The run-out event is class-wide: a second visit replaces the first one's handler, and a
// visit that has ended hears nothing (here: a touch-and-hold sweep running out later).
TEST_F(TapWhenItsDone, OnlyTheCurrentSceneReactsToARunOut) {
  testing::StartPhase(k, "Omelette", 1);
  // Past the preparation, so the first visit's sweep is already running when the scene is loaded
  // again.
  k.Run(1.5f);
  testing::LoadPhase(k);
  k.Run(0.8f + 3.05f);
  ASSERT_EQ(records().size(), 1u);
  // Prepare empties the event before adding its handler; otherwise both visits would be counted
  // here.
  EXPECT_EQ(GoalProgressBar::timeOut->count(), 1u);

  GlobalVariables::dishInCreation = FindDish("Milkshake");
  GlobalVariables::creationPhaseIndex = 1;
  QualityManager::qualities->clear();
  testing::LoadPhase(k);
  // The sweep runs out during the hold. A handler still alive from the tap scene would add a
  // record of its own; only the release may add one.
  k.app().gestures().Hold(k.PointOf("TapZone"), 180);  // past the 2 s sweep
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].phaseName, "触摸并按住");
}

}  // namespace
}  // namespace kitchen
