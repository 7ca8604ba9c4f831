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

// Writes its name at each step: `steps` waits of `seconds`, then it ends.
class Ticker : public Component {
  GB_CLASS(Ticker, Component)
 public:
  Sequence Every(std::string name, float seconds, int times) {
    for (int i = 0; i < times; ++i) {
      steps.push_back(name);
      co_await WaitForSeconds{seconds};
    }
    steps.push_back(name + " ends");
  }
  // In its second step it starts `child` (which waits on game time too), then waits itself.
  Sequence Spawner() {
    steps.push_back("spawner");
    co_await WaitForSeconds{0.1f};
    steps.push_back("spawner starts child");
    StartCoroutine(Every("child", 0.1f, 1));
    co_await WaitForSeconds{0.1f};
    steps.push_back("spawner ends");
  }
  // In its turn it stops the named sequence of `other`.
  Sequence Stopper(Ticker* other, std::string victim) {
    co_await WaitForSeconds{0.1f};
    steps.push_back("stopper");
    other->StopCoroutine(victim);
    co_await WaitForSeconds{0.1f};
    steps.push_back("stopper ends");
  }
  Sequence Named(float seconds) {
    for (;;) {
      steps.push_back(gameObject()->name());
      co_await WaitForSeconds{seconds};
    }
  }
};
GB_DEFINE_CLASS(Ticker) {
  m.Method("Named", &Ticker::Named);
}

// Steps of one frame each (dt 0.1), as "frame: a b c".
std::vector<std::string> ByFrame(testing::TestApp& app, int frames) {
  std::vector<std::string> out;
  for (int f = 0; f < frames; ++f) {
    steps.clear();
    app.Frames(1);
    std::string line = std::to_string(f + 1) + ":";
    for (const std::string& s : steps) line += " " + s;
    out.push_back(line);
  }
  steps.clear();
  return out;
}

// Sequences that fall due in the same frame run in the order of their list: one that waits again
// keeps its place, and what a sequence starts in its turn comes just before it.
TEST_F(SequenceFixture, SequencesDueTogetherRunInTheOrderOfTheirList) {
  testing::TestApp app(&scenes);
  app.dt = 0.1f;
  app.Start();
  auto* t = SceneObject::Create("T")->AddComponent<Ticker>();
  t->StartCoroutine(t->Every("a", 0.3f, 2));
  t->StartCoroutine(t->Every("b", 0.1f, 3));
  t->StartCoroutine(t->Every("c", 0.2f, 2));
  steps.clear();
  // a re-filed at the back each time it is resumed would run after b and c in frame 3.
  EXPECT_EQ(ByFrame(app, 5), (V{"1: b", "2: b c", "3: a b ends", "4: c ends", "5:"}));

  t->StartCoroutine(t->Spawner());
  t->StartCoroutine(t->Every("after", 0.1f, 2));
  steps.clear();
  EXPECT_EQ(ByFrame(app, 2), (V{"1: a ends spawner starts child child after",
                                "2: child ends spawner ends after ends"}));
}

TEST_F(SequenceFixture, StopsDuringAFramePointTakeEffectAtOnce) {
  testing::TestApp app(&scenes);
  app.dt = 0.1f;
  app.Start();
  auto* early = SceneObject::Create("early")->AddComponent<Ticker>();
  auto* late = SceneObject::Create("late")->AddComponent<Ticker>();
  auto* t = SceneObject::Create("T")->AddComponent<Ticker>();
  early->StartCoroutine("Named", 0.1f);
  t->StartCoroutine(t->Stopper(late, "Named"));
  t->StartCoroutine(t->Stopper(early, "Named"));
  late->StartCoroutine("Named", 0.1f);
  steps.clear();
  // late is stopped before its turn; early after it had its turn in that frame.
  EXPECT_EQ(ByFrame(app, 3), (V{"1: early stopper stopper", "2: stopper ends stopper ends", "3:"}));
  EXPECT_EQ(app.engine().sequences().runningCount(), 0u);
}

// Many stops leave holes in the lists; the sequences left go on in their order, and each can
// still be stopped on its own.
TEST_F(SequenceFixture, SequencesLeftAfterManyStopsKeepTheirOrder) {
  testing::TestApp app(&scenes);
  app.dt = 0.1f;
  app.Start();
  std::vector<Ticker*> tickers;
  for (int i = 0; i < 100; ++i) {
    tickers.push_back(SceneObject::Create("s" + std::to_string(i))->AddComponent<Ticker>());
    tickers.back()->StartCoroutine("Named", i % 2 ? 0.1f : 0.2f);
  }
  for (int i = 0; i < 100; ++i)
    if (i % 10 != 3) tickers[i]->StopCoroutine("Named");
  EXPECT_EQ(app.engine().sequences().runningCount(), 10u);
  steps.clear();
  app.Frames(2);
  V expected;
  for (int i = 3; i < 100; i += 10) expected.push_back("s" + std::to_string(i));
  for (int i = 3; i < 100; i += 10) expected.push_back("s" + std::to_string(i));
  EXPECT_EQ(steps, expected);
  // Stopped one by one, from the middle out, each leaves the others running.
  expected.resize(10);
  for (int i : {53, 43, 63, 3, 93, 33, 73, 13, 83}) {
    SCOPED_TRACE(i);
    tickers[i]->StopCoroutine("Named");
    std::erase(expected, "s" + std::to_string(i));
    steps.clear();
    app.Frames(1);
    EXPECT_EQ(steps, expected);
  }
  EXPECT_EQ(app.engine().sequences().runningCount(), 1u);
  steps.clear();
  app.Frames(1);
  EXPECT_EQ(steps, V{"s23"});
}

}  // namespace
}  // namespace gb
