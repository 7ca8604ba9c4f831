/*
 * Plays the hold phase with separate finger-down, hold and finger-up steps, since the press and
 * the release each have their own effects. One test releases at the goal and follows the run to
 * the end screen, the other holds until the sweep has run out. Both read the class-wide records,
 * bar and phase index.
 */
#include "kitchen/mini_games/mini_game_touch_and_hold_manager.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/frame/sound_manager_chef.h"
#include "kitchen/mini_games/goal_progress_bar.h"
#include "kitchen/mini_games/quality_manager.h"
#include "kitchen/result/end_screen_manager.h"
#include "kitchen/testing/phase_scene.h"

namespace kitchen {

using namespace gb;
namespace {

struct TouchAndHold : ::testing::Test {
  testing::KitchenApp k;
  const std::vector<QualityOfPhase>& records() { return QualityManager::qualities.get(); }
  AudioSource* effect() { return SoundManager_chef::Instance()->effect.get(); }
  Animator* milk() { return k.Find("PrefabHolder/MilkToPour(Clone)")->GetComponent<Animator>(); }
  Animator* glass() {
    return k.Find("VersionPrefabHolder/MilkshakeGlass(Clone)")->GetComponent<Animator>();
  }
};

TEST_F(TouchAndHold, PressStartsTheArrowAndReleaseScoresWhereItStopped) {
  testing::StartPhase(k, "Milkshake", 1);
  // The dressing's animator is off until the press, which is checked again below.
  EXPECT_FALSE(glass()->enabled());
  Gestures g = k.app().gestures();
  Vector2 at = k.PointOf("TapZone");
  g.Down(at);
  EXPECT_TRUE(GoalProgressBar::started);
  EXPECT_TRUE(glass()->enabled());
  EXPECT_TRUE(effect()->isPlaying());
  EXPECT_EQ(effect()->clip->name, "milkPour");
  EXPECT_FALSE(k.Find("TapZone")->GetComponent<Image>()->raycastTarget);
  // One frame for the animator to act on the trigger set by the press.
  g.Still(1);
  EXPECT_TRUE(milk()->GetCurrentAnimatorStateInfo(0).IsName("Pouring"));
  g.Still(70);  // 1.2 s of 2: at the goal 0.6
  g.Up(at);
  EXPECT_FALSE(GoalProgressBar::started);
  EXPECT_FALSE(effect()->isPlaying());
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].quality, Quality::Perfect);
  EXPECT_EQ(records()[0].phaseName, "触摸并按住");
  EXPECT_TRUE(k.Active("ToastBg/Perfect"));
  g.Still(1);
  EXPECT_TRUE(milk()->GetCurrentAnimatorStateInfo(0).IsName("Upright"));
  // Only that press counted.
  ASSERT_TRUE(k.Tap("TapZone"));
  // The press switched off the zone's raycast target, so a new tap neither scores nor starts the
  // arrow.
  EXPECT_EQ(records().size(), 1u);
  EXPECT_FALSE(GoalProgressBar::started);
  // MiniGameDone has run by now, but the index moves only with the exit 2.5 s after it.
  k.Run(2);
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 1);  // advanced when the scene is left
  k.Run(2.5f);
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 2);
  k.Run(1.35f);
  EXPECT_EQ(k.Scene(), "EndGameScreen");
  EXPECT_FALSE(EndScreenManager::failed);
}

TEST_F(TouchAndHold, HoldingPastTheSweepStopsJustAboveOneAndFails) {
  testing::StartPhase(k, "Milkshake", 1);
  k.app().gestures().Hold(k.PointOf("TapZone"), 150);  // 2.5 s
  ASSERT_EQ(records().size(), 1u);
  EXPECT_EQ(records()[0].quality, Quality::Failed);
  // The bar stops itself on the first frame past 2 s. A frame of 1/60 s is about 0.008 of the
  // sweep, so the share stays below 1.02 however long the hold lasts.
  float stopped = GoalProgressBar::timePassed / GoalProgressBar::limitTime;
  EXPECT_GT(stopped, 1.0f);
  EXPECT_LT(stopped, 1.02f);
  EXPECT_TRUE(k.Active("ToastBg/Failed"));
  // Just short of the 2.5 s delay before a failed run leaves; the next 0.15 s passes it.
  k.Run(2.4f);
  EXPECT_FALSE(EndScreenManager::failed);
  k.Run(0.15f);
  EXPECT_TRUE(EndScreenManager::failed);
  k.Run(1.35f);
  EXPECT_EQ(k.Scene(), "EndGameScreen");
  // A failed run does not advance the phase.
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 1);
}

}  // namespace
}  // namespace kitchen
