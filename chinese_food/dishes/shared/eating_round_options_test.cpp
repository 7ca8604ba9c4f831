// The eating stage on the sweet-dumpling round's row ("EatSweetDumplings"): the tap-to-eat pop-up
// held back until hint 0 is over, the pause pop-up only while eating, its Continue, the back-key
// action "ButtonBackClicked" answered as Home, and a win without "KRAJ".
#include <gtest/gtest.h>

#include "chinese_food/dishes/shared/eating_stage.h"
#include "chinese_food/frame/escape_button_manager.h"
#include "chinese_food/frame/global_variables_wok.h"
#include "chinese_food/testing/dish_test_app.h"
#include "engine/animation/animator.h"

namespace wok {

namespace {

using testing::DishTestApp;

// Opens the round with no settling time, so the waits in each test count from the load.
struct DumplingRound : ::testing::Test {
  DishTestApp d;
  EatingStage* stage = nullptr;

  void SetUp() override {
    d.Open("EatSweetDumplings", 0.0f);
    stage = gb::FindObjectOfType<EatingStage>();
    ASSERT_NE(stage, nullptr);
  }
  bool TapToEatShown() { return stage->PopupTapToEat->gameObject()->activeSelf(); }
  bool PauseOpen() { return stage->PopUpPause->activeSelf(); }
  // The opening takes 0.7 + 0.3 + 4 = 5 s, so the button is there at 5.2 s. After the tap, eating
  // is allowed 0.1 + 1 s later, which 1.3 s covers.
  void Eat() {
    d.app.Run(5.2f);
    ASSERT_TRUE(d.TapOn("ButtonTapToEat/Button"));
    d.app.Run(1.3f);
    ASSERT_TRUE(stage->bEnableEat);
  }
  void Pause() { GlobalVariables_wok::PauseGame(GlobalVariables_wok::PauseSource::UI); }
};

TEST_F(DumplingRound, TheTapToEatPopUpWaitsForTheHint) {
  d.app.Frames(2);
  EXPECT_FALSE(TapToEatShown());
  d.app.Run(4.8f);  // 0.7 s, 0.3 s, then hint 0 for 4 s
  EXPECT_FALSE(TapToEatShown());
  d.app.Run(0.4f);
  EXPECT_TRUE(TapToEatShown());
  EXPECT_EQ(EscapeButtonManager::EscapeButonFunctionStack->back(), "ButtonBackClicked");
}

TEST_F(DumplingRound, ThePausePopUpOpensOnlyWhileEating) {
  d.app.Run(5.2f);
  // Eating is not allowed yet, so FLPauseGame returns early and no pop-up opens. The pause itself
  // must be lifted before the round can go on.
  Pause();
  d.app.Frames(2);
  EXPECT_FALSE(PauseOpen());  // before Tap to eat
  GlobalVariables_wok::UnpauseGame(GlobalVariables_wok::PauseSource::UI);
  ASSERT_TRUE(d.TapOn("ButtonTapToEat/Button"));
  d.app.Run(1.3f);
  ASSERT_TRUE(stage->bEnableEat);
  // A copy, not a reference, so that the later comparison is with the stack as it was before the
  // pause.
  const auto stack = EscapeButtonManager::EscapeButonFunctionStack.get();
  Pause();
  d.app.Frames(2);
  EXPECT_TRUE(PauseOpen());
  EXPECT_TRUE(GlobalVariables_wok::bPauseUI);
  EXPECT_EQ(EscapeButtonManager::EscapeButonFunctionStack.get(), stack);  // no back-key entry

  d.app.Run(0.4f);
  ASSERT_TRUE(d.TapOn("PopUpPause/AnimationHolder/Body/ButtonContinue"));
  // 0.9 s is just short of CUnpause's 1 s wait, and the next 0.2 s passes it.
  d.app.Run(0.9f);
  EXPECT_TRUE(GlobalVariables_wok::bPauseGame);  // a second of real time first
  d.app.Run(0.2f);
  EXPECT_FALSE(GlobalVariables_wok::bPauseGame);
  EXPECT_FALSE(GlobalVariables_wok::bPauseUI);
  d.app.Run(0.5f);
  EXPECT_FALSE(PauseOpen());
}

TEST_F(DumplingRound, TheBackKeyIsHome) {
  Eat();
  d.app.Back();
  d.app.Frames(2);
  EXPECT_TRUE(stage->bPopUpOpen);
  EXPECT_FALSE(stage->bEnableEat);
  EXPECT_EQ(gb::Time::timeScale(), 0);
  d.app.Run(0.6f);
  ASSERT_TRUE(d.TapOn("ButtonNo"));
  // No gives the permission back after 1 s of real time, so 1.2 s is enough. The back key used up
  // its own entry, and No must have put it back.
  d.app.Run(1.2f);
  EXPECT_TRUE(stage->bEnableEat);
  ASSERT_FALSE(EscapeButtonManager::EscapeButonFunctionStack->empty());
  EXPECT_EQ(EscapeButtonManager::EscapeButonFunctionStack->back(), "ButtonBackClicked");
}

TEST_F(DumplingRound, TheWinShowsTheEndWithoutKrajAndAnAdvert) {
  Eat();
  // Counted beforehand, so that only the request made by the win is measured.
  const int ads = d.Count("show_Inter_Ad");
  stage->Win();
  // The end menu waits 1 s twice before it requests the advert and shows Replay.
  d.app.Run(2.2f);
  EXPECT_EQ(d.app.LogCount("KRAJ"), 0);
  EXPECT_EQ(d.Count("play ActionCompleted"), 0);
  EXPECT_EQ(d.Count("show_Inter_Ad"), ads + 1);
  EXPECT_TRUE(stage->bRoundOver);
  EXPECT_TRUE(stage->ButtonReplay->activeSelf());
}

}  // namespace
}  // namespace wok
