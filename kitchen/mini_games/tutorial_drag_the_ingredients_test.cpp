#include "kitchen/mini_games/tutorial_drag_the_ingredients.h"

#include <gtest/gtest.h>

#include "kitchen/mini_games/mini_game_timer.h"
#include "kitchen/mini_games/quality_manager.h"
#include "kitchen/mini_games/tutorial_kneading_the_dough.h"
#include "kitchen/mini_games/tutorial_slice.h"
#include "kitchen/testing/phase_scene.h"

namespace kitchen {

using namespace gb;
namespace {

// The three helps: the key written when the help shows, the countdown held 0.05 s after the
// scene wakes, the pop-up after its delay, and a second more on the countdown when it closes.
TEST(FirstRunHelp, EachHelpHoldsTheCountdownUntilItsPopUpCloses) {
  struct Case {
    const char* dish;
    int phase;
    const char* key;
    const char* popUp;
    float delay;
  };
  const Case cases[] = {
      {"Pancakes", 0, "TutorialDragTheIngredients", "PopUpTutorialDragIngredients", 0.2f},
      {"Pancakes", 1, "TutorialKneading", "PopUpTutorialKneadingTheDough", 0.2f},
      {"Salad", 0, "TutorialSliceFood", "PopUpTutorialSliceFood", 0.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    testing::KitchenApp k;
    testing::StartPhase(k, c.dish, c.phase, true);
    EXPECT_EQ(PlayerPrefs::GetString(c.key), "WK");
    EXPECT_TRUE(MiniGameTimer::started);
    k.Run(0.06f);
    EXPECT_FALSE(MiniGameTimer::started);  // held
    float held = MiniGameTimer::limitTime - MiniGameTimer::passedTime;
    k.Run(c.delay - 0.06f > 0 ? c.delay - 0.06f + 0.02f : 0.02f);
    EXPECT_TRUE(k.Active(std::string("Canvas/") + c.popUp));
    k.Run(3);  // the player reads
    EXPECT_EQ(MiniGameTimer::limitTime - MiniGameTimer::passedTime, held);
    ASSERT_TRUE(k.Tap(std::string(c.popUp) + "/AnimationHolder/Body/ButtonExit"));
    EXPECT_TRUE(MiniGameTimer::started);
    // One second more than it had, less the frame of the release.
    EXPECT_NEAR(MiniGameTimer::limitTime - MiniGameTimer::passedTime, held + 1, 0.04f);
    k.Run(1.4f);
    EXPECT_FALSE(k.Active(std::string("Canvas/") + c.popUp));
  }
}

TEST(FirstRunHelp, ASeenHelpSwitchesItselfOff) {
  testing::KitchenApp k;
  testing::StartPhase(k, "Pancakes", 0);
  EXPECT_TRUE(TutorialDragTheIngredients::done);
  EXPECT_FALSE(k.Find("Help")->activeSelf());
  k.Run(0.5f);
  EXPECT_TRUE(MiniGameTimer::started);  // no pause
  EXPECT_FALSE(k.Active("Canvas/PopUpTutorialDragIngredients"));
}

TEST(FirstRunHelp, FinishingRightAfterTheHelpIsPerfectNotSix) {
  testing::KitchenApp k;
  testing::StartPhase(k, "Pancakes", 0, true);
  k.Run(0.5f);
  ASSERT_TRUE(k.Tap("PopUpTutorialDragIngredients/AnimationHolder/Body/ButtonExit"));
  k.Run(1.35f);
  ASSERT_TRUE(k.Drag("FlourStart", "FlourTarget"));
  ASSERT_TRUE(k.Drag("EggsStart", "EggsTarget"));
  ASSERT_EQ(QualityManager::qualities->size(), 1u);
  EXPECT_EQ(QualityManager::qualities.get()[0].quality, Quality::Perfect);
}

}  // namespace
}  // namespace kitchen
