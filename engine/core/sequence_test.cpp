#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

std::vector<std::string> steps;

class Stepper : public Component {
  GB_CLASS(Stepper, Component)
 public:
  Sequence Parent() {
    steps.push_back("parent begins");
    co_await StartCoroutine(Child(0.5f));
    steps.push_back("parent ends at " + FloatToString(Time::time()));
  }
  Sequence Child(float seconds) {
    steps.push_back("child begins");
    co_await WaitForSeconds{seconds};
    steps.push_back("child ends");
  }
  Sequence Gate() {
    co_await Until(this, +[](const Stepper* s) { return s->open; });
    steps.push_back("gate passed at frame " + std::to_string(Time::frameCount()));
  }
  Sequence Loop() {
    for (int i = 0;; ++i) {
      steps.push_back("loop " + std::to_string(i));
      co_await NextFrame{};
    }
  }
  Sequence Faulty() {
    co_await NextFrame{};
    throw std::runtime_error("bad step");
  }
  Sequence StopsItself() {
    steps.push_back("before stop");
    StopAllCoroutines();
    co_await NextFrame{};
    steps.push_back("never");
  }
  bool open = false;
};
GB_DEFINE_CLASS(Stepper) {
  m.Method("Parent", &Stepper::Parent);
  m.Method("Gate", &Stepper::Gate);
  m.Method("Loop", &Stepper::Loop);
  m.Method("Faulty", &Stepper::Faulty);
  m.Method("StopsItself", &Stepper::StopsItself);
}

struct SequenceFixture : ::testing::Test {
  SceneRegistry scenes;
  testing::TestApp* app = nullptr;
  Stepper* stepper = nullptr;
  void SetUp() override {
    steps.clear();
    scenes.Register("S", 0, [] { SceneObject::Create("Stepper")->AddComponent<Stepper>(); });
    scenes.Register("T", 1, [] {});
  }
};

using V = std::vector<std::string>;

TEST_F(SequenceFixture, ParentWaitsForItsChild) {
  testing::TestApp app(&scenes);
  app.dt = 0.1f;
  app.Start();  // t = 0.1
  auto* s = app.engine().FindObjectOfType<Stepper>();
  s->StartCoroutine("Parent");
  EXPECT_EQ(steps, (V{"parent begins", "child begins"}));
  app.Frames(6);  // child due at 0.6
  EXPECT_EQ(steps, (V{"parent begins", "child begins", "child ends", "parent ends at 0.6"}));
}

TEST_F(SequenceFixture, UntilPollsOncePerFrame) {
  testing::TestApp app(&scenes);
  app.Start();
  auto* s = app.engine().FindObjectOfType<Stepper>();
  s->StartCoroutine("Gate");
  app.Frames(3);
  EXPECT_TRUE(steps.empty());
  s->open = true;
  app.Frames(1);
  EXPECT_EQ(steps, (V{"gate passed at frame 5"}));
}

TEST_F(SequenceFixture, StopByNameAndStopFromInside) {
  testing::TestApp app(&scenes);
  app.Start();
  auto* s = app.engine().FindObjectOfType<Stepper>();
  s->StartCoroutine("Loop");
  app.Frames(2);
  s->StopCoroutine("Loop");
  app.Frames(2);
  EXPECT_EQ(steps, (V{"loop 0", "loop 1", "loop 2"}));
  steps.clear();
  s->StartCoroutine("StopsItself");
  app.Frames(2);
  EXPECT_EQ(steps, (V{"before stop"}));
  EXPECT_EQ(app.engine().sequences().runningCount(), 0u);
}

TEST_F(SequenceFixture, ErrorInsideASequenceIsLoggedAndEndsIt) {
  testing::TestApp app(&scenes);
  app.Start();
  auto* s = app.engine().FindObjectOfType<Stepper>();
  s->StartCoroutine("Faulty");
  app.Frames(2);
  EXPECT_TRUE(app.Logged("Exception in Stepper.Faulty: bad step"));
  EXPECT_EQ(app.engine().sequences().runningCount(), 0u);
}

TEST_F(SequenceFixture, InactiveObjectCannotStartOne) {
  testing::TestApp app(&scenes);
  app.Start();
  auto* s = app.engine().FindObjectOfType<Stepper>();
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->StartCoroutine("Loop").valid());
  EXPECT_TRUE(app.Logged("is inactive"));
  EXPECT_TRUE(steps.empty());
}

TEST_F(SequenceFixture, SequencesOfTheOldSceneDieWithIt) {
  testing::TestApp app(&scenes);
  app.Start();
  app.engine().FindObjectOfType<Stepper>()->StartCoroutine("Loop");
  SceneManager::LoadScene("T");
  app.Frames(3);
  EXPECT_EQ(app.engine().sequences().runningCount(), 0u);
  EXPECT_EQ(steps, (V{"loop 0"}));  // the load comes before the next resume
}

TEST_F(SequenceFixture, AsyncLoadReportsProgressThenCompletes) {
  testing::TestApp app(&scenes);
  app.Start();
  auto op = SceneManager::LoadSceneAsync("T");
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->isDone);
  app.Frames(1);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_EQ(app.ActiveScene(), "S");
  app.Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(app.ActiveScene(), "T");
  // An unknown scene gives an operation that never completes, not a null one.
  auto failed = SceneManager::LoadSceneAsync("Nowhere");
  ASSERT_TRUE(failed);
  app.Frames(3);
  EXPECT_FALSE(failed->isDone);
  EXPECT_EQ(app.ActiveScene(), "T");
}

}  // namespace
}  // namespace gb
