/*
 * Drives a GameTimer in a small registered scene and compares the messages it sends, with their
 * times, and the digits it shows against the expected countdown. The timer and a listener share
 * one object, because the timer sends its messages to its own object. The tests cover a full run,
 * a pause, a second run of the same timer, and an early stop.
 */
#include "chinese_food/frame/game_timer.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/global_variables_wok.h"
#include "engine/render/placeholder_art.h"
#include "engine/testing/test_app.h"
#include "engine/ui/image.h"

namespace wok {

namespace {

// Outlives a single test, so SetUp empties it before the scene is built.
std::vector<std::pair<std::string, float>> heard;

// Stands in for an eating stage beside its timer.
class TimerListener : public gb::Component {
  GB_CLASS(TimerListener, gb::Component)
 public:
  void Time10SecLeft() { heard.push_back({"Time10SecLeft", gb::Time::time()}); }
  void OutOfTime() { heard.push_back({"OutOfTime", gb::Time::time()}); }
};
GB_DEFINE_CLASS(TimerListener) {
  m.Method("Time10SecLeft", &TimerListener::Time10SecLeft);
  m.Method("OutOfTime", &TimerListener::OutOfTime);
}

struct Countdown : ::testing::Test {
  gb::SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  GameTimer* timer = nullptr;
  std::vector<std::shared_ptr<gb::Sprite>> digits;

  void SetUp() override {
    heard.clear();
    // Ten separate sprites, one per digit, let Shown identify a digit by comparing pointers.
    for (int d = 0; d < 10; ++d)
      digits.push_back(gb::PlaceholderArt::SolidSprite(4, 4, {d / 10.0f, 0, 0, 1}));
    // The scene builder copies `digits` when it runs, so the sprites have to be made before the
    // app starts.
    scenes.Register("Eat", 0, [this] {
      auto* cam = gb::SceneObject::Create("Main Camera");
      cam->SetTag("MainCamera");
      auto* t = cam->AddComponent<GameTimer>();
      cam->AddComponent<TimerListener>();
      t->digit1 = gb::SceneObject::Create("Digit1")->AddComponent<gb::Image>();
      t->digit2 = gb::SceneObject::Create("Digit2")->AddComponent<gb::Image>();
      t->digits = digits;
    });
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    // Each frame is 0.05 s, which is why the time checks allow 0.06 s, a little over one frame.
    app->dt = 0.05f;
    app->Start();
    timer = gb::FindObjectOfType<GameTimer>();
  }
  // The two digits the timer shows.
  int Shown() const {
    // A picture that matches no digit leaves its place at -1, so a blanked image spoils the result
    // instead of passing as 0.
    int tens = -1, units = -1;
    for (int d = 0; d < 10; ++d) {
      if (timer->digit1->sprite == digits[d]) tens = d;
      if (timer->digit2->sprite == digits[d]) units = d;
    }
    return tens * 10 + units;
  }
};

TEST_F(Countdown, ShowsSixtyThenTicksAtOnceAndEverySecond) {
  EXPECT_EQ(Shown(), 60);
  float start = gb::Time::time();
  timer->StartTimer();
  app->Frames(1);
  EXPECT_EQ(timer->TimeLeft, 59);
  EXPECT_EQ(Shown(), 59);
  // The first tick already took 60 to 59, so 49 more ticks bring it to 10 after 49 s and 59 more
  // bring it to 0 after 59 s.
  app->Run(49.0f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, "Time10SecLeft");
  EXPECT_NEAR(heard[0].second - start, 49.0f, 0.06f);
  app->Run(10.0f);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].first, "OutOfTime");
  EXPECT_NEAR(heard[1].second - start, 59.0f, 0.06f);
  EXPECT_EQ(Shown(), 0);
  app->Run(3.0f);
  EXPECT_EQ(timer->TimeLeft, 0);
  EXPECT_FALSE(timer->IsInvoking("TimerTick"));
}

TEST_F(Countdown, APauseHoldsTheTimeButTheDigitsAreStillRedrawn) {
  timer->StartTimer();
  app->Run(5.02f);
  int left = timer->TimeLeft;
  GlobalVariables_wok::PauseGame(GlobalVariables_wok::PauseSource::UI);
  // The count stands still during the pause, so only a redraw by a tick can bring this picture
  // back.
  timer->digit2->sprite = nullptr;
  app->Run(10.0f);
  EXPECT_EQ(timer->TimeLeft, left);
  EXPECT_EQ(Shown(), left);
  GlobalVariables_wok::UnpauseGame(GlobalVariables_wok::PauseSource::UI);
  app->Run(3.0f);
  EXPECT_EQ(timer->TimeLeft, left - 3);
  // The warning comes 10 s of running time before the end, pauses not counted.
  app->Run(float(left - 3 - 10) + 0.5f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, "Time10SecLeft");
}

TEST_F(Countdown, TheWarningIsSentOncePerTimer) {
  // Starting from 11, the immediate first tick lands on 10 and sends the warning within the first
  // frames.
  timer->TimeLeft = 11;
  timer->StartTimer();
  app->Frames(2);
  EXPECT_EQ(heard.size(), 1u);
  timer->StopTimer();
  // The second run passes 10 again and reaches 9 a second later, yet no second warning comes,
  // because StopTimer leaves b10Sec set.
  timer->TimeLeft = 11;
  timer->StartTimer();
  app->Run(1.5f);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(timer->TimeLeft, 9);
}

// The scene has no sound service, so this also takes StopTimer through its null check.
TEST_F(Countdown, StopWithoutSoundServiceCancelsTheTicksAndRedraws) {
  timer->StartTimer();
  app->Run(2.0f);
  timer->digit1->sprite = nullptr;
  timer->StopTimer();
  int left = timer->TimeLeft;
  EXPECT_EQ(Shown(), left);
  app->Run(3.0f);
  EXPECT_EQ(timer->TimeLeft, left);
}

}  // namespace

}  // namespace wok
