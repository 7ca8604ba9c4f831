/*
 * Checks the countdown, the arrow bar and the dial in one small scene built in code. Start
 * registers and opens that scene, then each test starts a widget through its class-wide functions
 * and advances a known number of frames. With a fixed frame time the expected times, fills and
 * angles can be worked out by hand.
 */
#include "kitchen/mini_games/mini_game_timer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/kit/scene_kit.h"
#include "engine/testing/test_app.h"
#include "engine/ui/rect_transform.h"
#include "kitchen/mini_games/goal_circle.h"
#include "kitchen/mini_games/goal_progress_bar.h"

namespace kitchen {

using namespace gb;
namespace {

// One scene of the three measuring widgets; frames of exactly 0.25 s so that sums are exact.
struct Widgets : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  MiniGameTimer* timer = nullptr;
  GoalProgressBar* bar = nullptr;
  GoalCircle* circle = nullptr;
  void Start(bool twoway = false) {
    // The scene is described in this callback, which also fills the three widget pointers; they
    // are null until the scene is built. The twoway flag is captured by value.
    scenes.Register("Widgets", 0, [this, twoway] {
      gb::kit::MainCamera();
      SceneObject* canvas = gb::kit::ScreenCanvas();
      Image* fill = gb::kit::Picture("Fill", canvas, {0, 700}, {800, 50}, Color::white());
      timer = fill->gameObject()->AddComponent<MiniGameTimer>();
      timer->progress = Ref<Image>(fill);
      SceneObject* holder = gb::kit::UIRect("ProgressBarHolder", canvas, {0, 0}, {800, 100});
      SceneObject* track = gb::kit::UIRect("Track", holder, {0, 0}, {800, 100});
      bar = SceneObject::Create("ProgressBar")->AddComponent<GoalProgressBar>();
      bar->twoway = twoway;
      bar->zone = Ref<SceneObject>(gb::kit::UIRect("Zone", track, {0, 0}, {80, 100}));
      bar->arrow = Ref<SceneObject>(gb::kit::UIRect("Arrow", holder, {0, 0}, {10, 100}));
      // The borders mark the ends of the arrow's path, 400 to either side of the middle, which
      // matches the track's width of 800.
      bar->leftBorder = Ref<SceneObject>(gb::kit::UIRect("Left", holder, {-400, 0}, {1, 1}));
      bar->rightBorder = Ref<SceneObject>(gb::kit::UIRect("Right", holder, {400, 0}, {1, 1}));
      circle = SceneObject::Create("Dial")->AddComponent<GoalCircle>();
      circle->knob = Ref<SceneObject>(SceneObject::Create("Knob"));
      circle->zone = Ref<SceneObject>(SceneObject::Create("Zone"));
    });
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    // Set before the app starts, because starting already runs one frame and the dial test counts
    // the 45 degrees turned in it.
    app->dt = 0.25f;
    app->Start();
  }
};

TEST_F(Widgets, TheCountdownTimesOutOnTheFrameItReachesItsLimit) {
  Start();
  int heard = 0;
  // Starts at a value the countdown cannot leave, so a listener that did not run would show.
  float leftWhenHeard = 99;
  MiniGameTimer::timeOut->Add([&] {
    ++heard;
    leftWhenHeard = MiniGameTimer::limitTime - MiniGameTimer::passedTime;
    EXPECT_FALSE(MiniGameTimer::started);  // stopped before the listeners run
  });
  MiniGameTimer::StartTimer(1);
  app->Frames(3);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(timer->progress->fillAmount, 0.75f);
  // Four frames of 0.25 s make exactly 1, and the countdown compares with >=, so it fires now and
  // not a frame later.
  app->Frames(1);  // passedTime == limitTime exactly
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(leftWhenHeard, 0);
  // The countdown has stopped itself, so further frames must not fire the event again.
  app->Frames(4);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(timer->progress->color, timer->colorFailed);  // full, in the failed colour
}

TEST_F(Widgets, TheFillShowsTheBandOfTheQualityNow) {
  Start();
  MiniGameTimer::StartTimer(5);  // 0.05 of the limit per frame
  // The fills are 0.05, 0.10, 0.15 and 0.20. The last lies on the band's edge, and since the
  // comparison is a strict <, it already has the next colour.
  const Color* expected[] = {&timer->colorPerfect, &timer->colorPerfect, &timer->colorPerfect,
                             &timer->colorGreat};
  for (const Color* c : expected) {
    app->Frames(1);
    EXPECT_EQ(timer->progress->color, *c) << timer->progress->fillAmount;
  }
  EXPECT_EQ(timer->colorBad, Color(1, 235 / 255.0f, 4 / 255.0f, 1));
}

TEST_F(Widgets, StopHoldsAndUnpauseCreditsTime) {
  Start();
  MiniGameTimer::StartTimer(2);
  app->Frames(2);
  // Two frames took 0.5 s of the 2 s.
  EXPECT_EQ(MiniGameTimer::StopTimer(), 1.5f);
  app->Frames(4);
  EXPECT_EQ(MiniGameTimer::passedTime, 0.5f);
  // The passed time becomes 0.5 - 1 = -0.5, and 2 - (-0.5) leaves 2.5.
  MiniGameTimer::UnPauseAndAddTime(1);
  EXPECT_EQ(MiniGameTimer::StopTimer(), 2.5f);  // more than the limit
}

TEST_F(Widgets, TheOneWayArrowTimesOutOnlyPastItsLimit) {
  Start();
  int heard = 0;
  GoalProgressBar::timeOut->Add([&] { ++heard; });
  bar->SetGoalValue(0.75f);
  // The goal is measured from the left end and the position from the middle: (0.75 - 0.5) * 800 =
  // 200.
  EXPECT_EQ(bar->zone->GetComponent<RectTransform>()->anchoredPosition().x, 200);
  GoalProgressBar::StartArrowBarMoving(1);
  app->Frames(4);  // timePassed == limitTime: not past it
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(GoalProgressBar::started);
  EXPECT_NEAR(bar->arrow->transform().position().x, bar->rightBorder->transform().position().x,
              1e-3);
  // The fifth frame brings 1.25 s, the first value past the limit. As a share of the 1 s limit it
  // is also what Stop returns.
  app->Frames(1);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(GoalProgressBar::started);
  EXPECT_EQ(GoalProgressBar::Stop(), 1.25f);  // not clamped
}

TEST_F(Widgets, TheTwoWayArrowTurnsAtBothEnds) {
  Start(true);
  GoalProgressBar::StartArrowBarMoving(1);
  app->Frames(5);  // 1.25 > 1: turns
  EXPECT_FALSE(bar->ascend);
  EXPECT_EQ(bar->a, 1.25f);
  // Five frames of 0.25 take 1.25 back to exactly 0, where the direction flips again.
  app->Frames(5);  // back down to 0
  EXPECT_TRUE(bar->ascend);
  EXPECT_EQ(GoalProgressBar::Stop(), 0.0f);
}

TEST_F(Widgets, TheKnobTurnsOncePerTwoSecondsAndLogsItsDifference) {
  Start();  // one frame: the zone took its random angle, the knob turned 45 degrees
  EXPECT_TRUE(GoalCircle::started);
  EXPECT_EQ(GoalCircle::limitTime, 2);
  // A full turn in 2 s is 180 degrees per second, so 45 per frame; from 0 downwards that wraps to
  // 315.
  EXPECT_NEAR(circle->knobdegrees, 315, 1e-3);  // direction 0 turns towards negative z
  // The shorter way round counts: a zone at 10 is 305 away one way and 55 the other, so 55 is
  // expected.
  float d = std::fabs(315 - circle->zonedefrees);
  if (d > 180) d = 360 - d;
  EXPECT_NEAR(GoalCircle::difference, d, 1e-3);
  EXPECT_TRUE(app->Logged("DIFF "));
  app->Frames(1);
  EXPECT_NEAR(circle->knobdegrees, 270, 1e-3);
  EXPECT_EQ(GoalCircle::ChangeDirection(), GoalCircle::difference);
  EXPECT_EQ(GoalCircle::direction, -1);
  // After the turn the same step is added, 270 + 45.
  app->Frames(1);
  EXPECT_NEAR(circle->knobdegrees, 315, 1e-3);
  GoalCircle::StopMoving();
  app->Frames(2);
  EXPECT_NEAR(circle->knobdegrees, 315, 1e-3);
}

}  // namespace
}  // namespace kitchen
