/*
 * Checks Timer against a bare host component, with frames fixed at 0.1 s so that delays can be
 * counted in frames.
 */
#include "kitchen/frame/timer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/test_app.h"

namespace kitchen {

using namespace gb;
namespace {

class Host : public Component {
  GB_CLASS(Host, Component)
};
GB_DEFINE_CLASS(Host) {}

struct TimerTest : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  Host* host = nullptr;
  void SetUp() override {
    scenes.Register("S", 0, [] { SceneObject::Create("Host")->AddComponent<Host>(); });
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->dt = 0.1f;
    app->Start();
    host = FindObjectOfType<Host>();
  }
};

TEST_F(TimerTest, RunsOnceAfterTheDelayOfGameTime) {
  int runs = 0;
  Timer::Schedule(host, 1.0f, [&runs] { ++runs; });
  EXPECT_EQ(Timer::behaviour.get(), host);
  // With the time scale at 0 these 20 frames add nothing to the delay. Afterwards 9 frames make
  // 0.9 s, too early for 1 s, and 2 more make 1.1 s.
  Time::SetTimeScale(0);
  app->Frames(20);
  EXPECT_EQ(runs, 0);
  Time::SetTimeScale(1);
  app->Frames(9);
  EXPECT_EQ(runs, 0);
  app->Frames(2);
  EXPECT_EQ(runs, 1);
  app->Frames(20);
  EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, ACallWhoseHostDiesNeverRuns) {
  int runs = 0;
  Timer::Schedule(host, 0.5f, [&runs] { ++runs; });
  Destroy(host->gameObject());
  // Ten frames are 1 s, twice the delay.
  app->Frames(10);
  EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, TheParameterIsTakenWhenScheduled) {
  int got = 0;
  int value = 4;
  Timer::Schedule<int>(
      host, 0.2f, [&got](int v) { got = v; }, value);
  // The scheduled call holds its own copy, so it still delivers 4.
  value = 9;
  app->Frames(3);
  EXPECT_EQ(got, 4);
}

}  // namespace
}  // namespace kitchen
