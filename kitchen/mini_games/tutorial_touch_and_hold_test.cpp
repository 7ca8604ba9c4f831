// The first-run help of the four accuracy games.
#include "kitchen/mini_games/tutorial_touch_and_hold.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "kitchen/mini_games/goal_circle.h"
#include "kitchen/mini_games/goal_progress_bar.h"
#include "kitchen/mini_games/tutorial_mix_food.h"
#include "kitchen/mini_games/tutorial_tap_at_the_right_time.h"
#include "kitchen/mini_games/tutorial_tap_when_its_done.h"
#include "kitchen/testing/phase_scene.h"

namespace kitchen {

using namespace gb;
namespace {

struct Help {
  const char* dish;
  int phase;
  const char* key;
  const char* popUp;
  float delay;
};
const Help kHelps[] = {
    {"Milkshake", 0, "TutorialMixFood", "PopUpTutorialMixFood", 0.05f},
    {"Omelette", 0, "TutorialTapAtTheRightTime", "PopUpTutorialTapAtTheRightTime", 0.05f},
    {"Omelette", 1, "TutorialTapWhenItsDone", "PopUpTutorialTapWhenItsDone", 1},
    {"Milkshake", 1, "TutorialTouchAndHold", "PopUpTutorialTouchAndHolder", 0.05f},
};

// The marker's progress: the knob's angle or the arrow's time.
float Marker(testing::KitchenApp& k) {
  if (SceneObject* knob = k.Find("MixDial/Knob")) return knob->transform().eulerAngles().z;
  return GoalProgressBar::timePassed;
}

TEST(AccuracyHelp, TheFirstVisitOpensThePopUpAfterItsDelayOverTheMovingMarker) {
  for (const Help& h : kHelps) {
    SCOPED_TRACE(h.key);
    testing::KitchenApp k;
    testing::StartPhase(k, h.dish, h.phase, true);
    EXPECT_EQ(PlayerPrefs::GetString(h.key), "WK");
    EXPECT_TRUE(k.Active("Help"));
    k.Run(h.delay - 0.03f);
    EXPECT_FALSE(k.Active(std::string("Canvas/") + h.popUp));
    k.Run(0.06f);
    EXPECT_TRUE(k.Active(std::string("Canvas/") + h.popUp));
    const std::string key = h.key;
    if (key == "TutorialTouchAndHold") continue;       // its arrow waits for the press
    if (key == "TutorialTapWhenItsDone") k.Run(0.5f);  // its sweep starts at 0.8 s
    float before = Marker(k);
    k.Run(0.5f);
    EXPECT_NE(Marker(k), before);  // nothing is paused
  }
}

TEST(AccuracyHelp, AStoredKeyDeactivatesTheHelpAndNoPopUpOpens) {
  for (const Help& h : kHelps) {
    SCOPED_TRACE(h.key);
    testing::KitchenApp k;
    testing::StartPhase(k, h.dish, h.phase);
    EXPECT_FALSE(k.Active("Help"));
    k.Run(1.5f);
    EXPECT_FALSE(k.Active(std::string("Canvas/") + h.popUp));
  }
  EXPECT_TRUE(TutorialTouchAndHold::done);
}

// The touch-and-hold scene copies its dressing into the help pop-up, where it draws as part of
// the pop-up: the copy has no canvas of its own, the scene's copy keeps its one.
TEST(AccuracyHelp, TheTouchAndHoldHelpShowsACopyOfTheDressingWithoutItsCanvas) {
  testing::KitchenApp k;
  testing::StartPhase(k, "Milkshake", 1, true);
  EXPECT_FALSE(TutorialTouchAndHold::done);
  const std::string holder =
      "Canvas/PopUpTutorialTouchAndHolder/AnimationHolder/Body/ContentHolder/Background/"
      "VersionPrefabHolder";
  SceneObject* copy = k.Find(holder + "/MilkshakeGlass(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->GetComponentsInChildren<Canvas>(true).empty());
  EXPECT_TRUE(copy->FindChild("Glass/GoalLine"));
  SceneObject* inScene = k.Find("Canvas/VersionPrefabHolder/MilkshakeGlass(Clone)");
  ASSERT_NE(inScene, nullptr);
  EXPECT_NE(inScene->GetComponent<Canvas>(), nullptr);

  // The same call on the tap-when-done help (it has no caller of its own).
  testing::KitchenApp other;
  testing::StartPhase(other, "Omelette", 1, true);
  TutorialtapWhenItsDone::Instance->get()->InstantiateVersionPrefab(
      ObjectTemplate("MilkshakeGlass"));
  SceneObject* second = other.Find(
      "PopUpTutorialTapWhenItsDone/AnimationHolder/Body/ContentHolder/Background/"
      "VersionPrefabHolder/MilkshakeGlass(Clone)");
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->GetComponentsInChildren<Canvas>(true).empty());
}

}  // namespace
}  // namespace kitchen
