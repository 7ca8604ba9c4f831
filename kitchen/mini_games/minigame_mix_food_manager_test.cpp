/*
 * Plays the mixing phase with the knob turning, placing the zone at a chosen angle before a tap so
 * that the quality is predictable. The tests follow three good taps into the next phase, a failed
 * tap to the end screen, and a row of angles through the scoring. They steer the dial through the
 * class-wide state of GoalCircle and read the results from the class-wide records.
 */
#include "kitchen/mini_games/minigame_mix_food_manager.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/mini_games/goal_circle.h"
#include "kitchen/mini_games/quality_manager.h"
#include "kitchen/result/end_screen_manager.h"
#include "kitchen/testing/phase_scene.h"

namespace kitchen {

using namespace gb;
namespace {

struct MixFood : ::testing::Test {
  testing::KitchenApp k;
  const std::vector<QualityOfPhase>& records() { return QualityManager::qualities.get(); }
  MinigameMixFoodManager* manager() {
    return k.Find("MiniGameManager")->GetComponent<MinigameMixFoodManager>();
  }
  // The zone put `offset` degrees from the knob (taken on the next frame).
  void AimZone(float offset) {
    float knob = k.Find("MixDial/Knob")->transform().eulerAngles().z;
    GoalCircle::rot = Vector3(0, 0, knob + offset);
    GoalCircle::changeZone = true;
    // The knob turns on during this frame. At 180 degrees per second that is about 3 degrees, or
    // 0.008 of a circle, so an offset of 0 still scores Perfect.
    k.Frames(1);
  }
};

TEST_F(MixFood, ThreeTapsInTheZoneMixTheDressingAndTheLastStopsTheKnob) {
  testing::StartPhase(k, "Milkshake", 0);
  EXPECT_EQ(manager()->clickCount, 0);
  ASSERT_TRUE(k.Find("PrefabHolder/MilkshakeBlender(Clone)"));
  EXPECT_TRUE(GoalCircle::started);
  k.Run(0.5f);
  // Half a second is about 30 frames, so more than 20 measurements are expected.
  EXPECT_GT(k.LogCount("DIFF "), 20);  // the knob measures every frame
  for (int tap = 1; tap <= 3; ++tap) {
    SCOPED_TRACE(tap);
    AimZone(0);
    // Direction and zone angle are read before the tap, to be compared with their values after it.
    int direction = GoalCircle::direction;
    float zone = k.Find("MixDial/Zone")->transform().eulerAngles().z;
    ASSERT_TRUE(k.Tap("TapZone"));
    EXPECT_EQ(manager()->clickCount, tap);
    ASSERT_EQ(records().size(), static_cast<std::size_t>(tap));
    EXPECT_EQ(records().back().quality, Quality::Perfect);
    EXPECT_EQ(records().back().phaseName, "混合配料");
    EXPECT_TRUE(k.Active("ToastBg/Perfect"));
    if (tap < 3) {
      EXPECT_NE(GoalCircle::direction, direction);                           // turned back
      EXPECT_NE(k.Find("MixDial/Zone")->transform().eulerAngles().z, zone);  // the zone jumps
      // Longer than the 1.5 s toast, so the next round starts without one.
      k.Run(1.6f);
      EXPECT_FALSE(k.Active("Toast/ToastBg"));  // 1.5 s toasts
    }
  }
  EXPECT_FALSE(GoalCircle::started);
  EXPECT_FALSE(k.Active("TapZone"));
  EXPECT_TRUE(k.Active("ToastBg/Perfect"));  // kept up
  SceneObject* blender = k.Find("PrefabHolder/MilkshakeBlender(Clone)");
  EXPECT_FALSE(blender->GetChild(0)->GetComponent<Animator>()->enabled());  // the mixing stops
  // Time for the blender's own animator to reach its last state; it was left on while the child's
  // was switched off.
  k.Run(0.5f);
  EXPECT_TRUE(blender->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Full"));
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 1);
  // With the 0.5 s above this makes the 3.8 s until the exit, plus the time the scene change
  // takes.
  k.Run(3.3f + 1.35f);
  EXPECT_EQ(k.Scene(), "TouchAndHold");
  EXPECT_FALSE(EndScreenManager::failed);
}

TEST_F(MixFood, AFailedFirstTapAppendsTwoFailedAndTheEndScreenFollowsOneSecondLater) {
  testing::StartPhase(k, "Milkshake", 0);
  k.Run(0.3f);
  // The opposite side of the dial, the largest possible deviation: 180 / 360 = 0.5.
  AimZone(180);
  ASSERT_TRUE(k.Tap("TapZone"));
  // ScoreTap records the tap, and MiniGameFailed appends a record of its own.
  ASSERT_EQ(records().size(), 2u);
  EXPECT_EQ(records()[0].quality, Quality::Failed);
  EXPECT_EQ(records()[1].quality, Quality::Failed);
  EXPECT_EQ(records()[1].phaseName, "混合配料");
  EXPECT_TRUE(k.Active("ToastBg/Failed"));
  EXPECT_FALSE(EndScreenManager::failed);  // set when the run leaves
  // The knob keeps turning and a tap in the meantime is still scored.
  EXPECT_TRUE(GoalCircle::started);
  float before = k.Find("MixDial/Knob")->transform().eulerAngles().z;
  k.Run(0.2f);
  EXPECT_NE(k.Find("MixDial/Knob")->transform().eulerAngles().z, before);
  AimZone(0);
  ASSERT_TRUE(k.Tap("TapZone"));
  ASSERT_EQ(records().size(), 3u);
  EXPECT_EQ(records()[2].quality, Quality::Perfect);
  // With the 0.2 s and the aiming frame above, a little over 0.8 s have passed since the failed
  // tap, still short of the 1 s delay.
  k.Run(0.6f);
  EXPECT_FALSE(EndScreenManager::failed);
  k.Run(0.2f);  // 1 s after the failed tap
  EXPECT_TRUE(EndScreenManager::failed);
  k.Run(1.35f);
  EXPECT_EQ(k.Scene(), "EndGameScreen");
  // The good tap in between did not finish the phase, so the index is unchanged.
  EXPECT_EQ(GlobalVariables::creationPhaseIndex, 0);
}

// The angle between knob and zone over 360 is the deviation of the accuracy rule.
TEST_F(MixFood, TheAngleDecidesTheQuality) {
  testing::StartPhase(k, "Milkshake", 0);
  const struct {
    float degrees;
    Quality quality;
  } rows[] = {{0, Quality::Perfect}, {18, Quality::Perfect}, {40, Quality::Great},
              {60, Quality::Good},   {80, Quality::OK},      {90, Quality::Failed},
              {180, Quality::Failed}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.degrees);
    QualityManager::qualities->clear();
    // Makes each row a first tap; otherwise the third row would finish the phase.
    manager()->clickCount = 0;
    // No frame runs between this line and the click, so the dial cannot measure its own angle over
    // the value.
    GoalCircle::difference = r.degrees;
    manager()->Clicked();
    ASSERT_FALSE(records().empty());
    // The first record is the tap's own; a failing row has a second one behind it.
    EXPECT_EQ(records()[0].quality, r.quality);
  }
}

}  // namespace
}  // namespace kitchen
