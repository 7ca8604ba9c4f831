/*
 * Drives a progress bar in a one-scene app with frames of 0.02 s and reads the result from its
 * fill image. The fixture builds the scene and looks up the bar before a test runs. The tests then
 * check clamping, speed, and what a second call does to a change still under way.
 */
#include "chinese_food/frame/progress_bar.h"

#include <gtest/gtest.h>

#include "engine/testing/test_app.h"
#include "engine/ui/image.h"

namespace wok {

namespace {

struct Bar : ::testing::Test {
  gb::SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  ProgressBar* bar = nullptr;
  void SetUp() override {
    scenes.Register("Cook", 0, [] {
      auto* o = gb::SceneObject::Create("ProgressBar");
      auto* fill = gb::SceneObject::Create("Fill", o)->AddComponent<gb::Image>();
      fill->type = gb::Image::Type::Filled;
      // Not 0, so that the first test can tell that the bar empties itself at the start.
      fill->fillAmount = 0.7f;
      o->AddComponent<ProgressBar>()->ProgressBarFill = fill;
    });
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->dt = 0.02f;
    app->Start();
    bar = gb::FindObjectOfType<ProgressBar>();
  }
  float Fill() const { return bar->ProgressBarFill->fillAmount; }
};

TEST_F(Bar, StartsEmptyAndClampsItsValue) {
  EXPECT_FLOAT_EQ(Fill(), 0);
  struct Case {
    float in, value;
  };
  for (Case c : {Case{1.7f, 1}, Case{0.25f, 0.25f}, Case{0, 0}, Case{-0.2f, 0}}) {
    bar->SetProgress(c.in, false);
    EXPECT_FLOAT_EQ(bar->Value, c.value) << c.in;
    EXPECT_FLOAT_EQ(Fill(), c.value) << c.in;
  }
}

TEST_F(Bar, SmoothChangeMovesAtItsSpeedPerPhysicsStep) {
  bar->SetProgress(1, true);
  EXPECT_FLOAT_EQ(Fill(), 0);
  app->Run(1.0f);
  EXPECT_NEAR(Fill(), 0.4f, 0.01f);
  // 2.48 s in all at 0.4 per second give about 0.992, just short of full.
  app->Run(1.48f);
  EXPECT_LT(Fill(), 1);
  app->Run(0.06f);
  EXPECT_FLOAT_EQ(Fill(), 1);  // 2.5 s from empty to full, ending exactly on the value
  bar->SetProgress(-0.2f, true);
  app->Run(2.6f);
  EXPECT_FLOAT_EQ(Fill(), 0);
}

TEST_F(Bar, ASecondSmoothChangeStartsWhereTheFirstGotTo) {
  bar->SetProgress(1, true);
  app->Run(0.5f);
  float reached = Fill();
  bar->SetProgress(0, true);
  app->Frames(1);
  // One frame takes off about 0.008, so the fill must go on from about 0.2 and not jump to an end.
  EXPECT_LT(Fill(), reached);
  EXPECT_GT(Fill(), reached - 0.02f);
  app->Run(1.0f);
  EXPECT_FLOAT_EQ(Fill(), 0);
}

TEST_F(Bar, SmoothChangeToTheShownValueEndsAtOnceAndASetEndsARunningOne) {
  bar->SetProgress(0.5f, false);
  bar->SetProgress(0.5f, true);
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
  bar->SetProgress(1, true);
  app->Run(0.2f);
  // This does not stop the coroutine: at its next step it finds the fill past 0.3, leaves its loop
  // and sets 0.3 again.
  bar->SetProgress(0.3f, false);
  app->Run(1.0f);
  EXPECT_FLOAT_EQ(Fill(), 0.3f);
}

}  // namespace

}  // namespace wok
