/*
 * Checks when the ingredient, ladle and cheese hints make their gesture, on a bare scene without
 * any step controller. A table runs each hint from a given starting state and measures the seconds
 * until its log line appears. A second test follows the cheese hint through a stop and a resume.
 * The log line stands for the gesture, so the texts here must match what the hints write.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/kit/scene_kit.h"
#include "engine/testing/test_app.h"
#include "engine/ui/image.h"
#include "pizza/steps/cheese_tutorial.h"
#include "pizza/steps/ingridient_tutorial.h"
#include "pizza/steps/ladle_tutorial.h"

namespace pizza {

using namespace gb;
namespace {

// A hand of each member on a canvas of its own (no step controller: the hints are on).
void BuildHands() {
  gb::kit::MainCamera();
  SceneObject* canvas = gb::kit::ScreenCanvas();
  auto controller = AnimatorControllerBuilder("Hand")
                        .State("df")
                        .State("action", AnimationClipBuilder("action", 1).Build())
                        .State("entry")
                        .State("ladleMixing", AnimationClipBuilder("ladleMixing", 1).Build())
                        .Build();
  for (const char* name : {"Ingredient", "Ladle", "Cheese"}) {
    Image* hand = gb::kit::Picture(name, canvas, {0, 0}, {100, 100}, Color::white());
    gb::kit::UIRect("Child", hand->gameObject(), {0, 0}, {10, 10});
    hand->gameObject()->AddComponent<Animator>()->controller = controller;
  }
  SceneObject::Find("Ingredient")->AddComponent<IngridientTutorial>();
  auto* ladle = SceneObject::Find("Ladle")->AddComponent<LadleTutorial>();
  ladle->points = {gb::kit::UIRect("From", canvas, {0, 0}, {1, 1}),
                   gb::kit::UIRect("To", canvas, {300, 0}, {1, 1})};
  SceneObject::Find("Cheese")->AddComponent<CheeseTutorial>();
}

struct Hints : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  void SetUp() override {
    // The app gets a pointer to the registry, so the registry is declared first and is destroyed
    // after it.
    scenes.Register("Hands", 0, &BuildHands);
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
  }
  template <class T>
  T* Hint(const char* name) {
    return SceneObject::Find(name)->GetComponent<T>();
  }
  // Seconds until the log first holds `line` (within `limit`), else -1.
  float SecondsUntil(const char* line, float limit) {
    // The log is read before each frame, so a line that is already there gives 0. The result is
    // exact to about one frame.
    for (float t = 0; t <= limit; t += app->dt) {
      if (app->Logged(line)) return t;
      app->Frames(1);
    }
    return -1;
  }
};

TEST_F(Hints, EachMemberCountsWithItsOwnThresholdAndResets) {
  struct Case {
    const char* what;
    std::function<void(Hints&)> start;
    const char* gesture;  // the line the gesture writes
    float after;          // seconds; -1: no gesture in 10 s
  };
  const Case cases[] = {
      {"ingredient: the 7-second wait counts from 0 whatever was preset",
       [](Hints& h) {
         auto* t = h.Hint<IngridientTutorial>("Ingredient");
         // The preset 5 has no effect here, since the full 7 seconds are still expected. The ladle
         // below keeps its preset and needs just 2.
         t->counter = 5;
         t->StartCoroutine("waitFor7sec");
       },
       "SHOWTUTORIAL", 7},
      {"ingredient: the 1-second wait",
       [](Hints& h) { h.Hint<IngridientTutorial>("Ingredient")->startTutorial(); }, "SHOWTUTORIAL",
       1},
      {"ingredient: two waits both count",
       [](Hints& h) {
         // Both waits raise the same counter, which goes 2, 4, 6, 8 and so passes 7 in the fourth
         // second instead of the seventh.
         auto* t = h.Hint<IngridientTutorial>("Ingredient");
         t->StartCoroutine("waitFor7sec");
         t->StartCoroutine("waitFor7sec");
       },
       "SHOWTUTORIAL", 4},
      {"ingredient: no count while its gate is shut",
       [](Hints& h) {
         auto* t = h.Hint<IngridientTutorial>("Ingredient");
         // Left shut for the whole run, so 10 seconds bring no gesture.
         t->tutorialEnabled = false;
         t->StartCoroutine("waitFor7sec");
       },
       "SHOWTUTORIAL", -1},
      {"ingredient: stopped",
       [](Hints& h) {
         auto* t = h.Hint<IngridientTutorial>("Ingredient");
         t->stopTutorial = true;
         t->StartCoroutine("waitFor7sec");
       },
       "SHOWTUTORIAL", -1},
      {"ladle: a preset count shortens the wait",
       [](Hints& h) {
         auto* t = h.Hint<LadleTutorial>("Ladle");
         t->counter = 5;
         t->startTutorial();
       },
       "Pocinje", 2},
      {"ladle: a count preset past 7 ends without a gesture",
       [](Hints& h) {
         auto* t = h.Hint<LadleTutorial>("Ladle");
         // Already beyond 7 when the wait begins, so the gesture is skipped rather than shown at
         // once.
         t->counter = 9;
         t->startTutorial();
       },
       "Pocinje", -1},
      {"cheese: 7 idle seconds",
       [](Hints& h) { h.Hint<CheeseTutorial>("Cheese")->StartCoroutine("waitFor7sec"); },
       "Tutorial start", 7},
      {"cheese: a preset count shortens the wait",
       [](Hints& h) {
         auto* t = h.Hint<CheeseTutorial>("Cheese");
         // 7 - 4 leaves 3 seconds.
         t->counter = 4;
         t->StartCoroutine("waitFor7sec");
       },
       "Tutorial start", 3},
      {"cheese: off for the visit",
       [](Hints& h) {
         auto* t = h.Hint<CheeseTutorial>("Cheese");
         t->tuorialInThisSceneEnabled = false;
         t->StartCoroutine("waitFor7sec");
       },
       "Tutorial start", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Builds a new app for each case. Otherwise a line logged by an earlier case would be found at
    // once, and its counters and flags would carry over.
    SetUp();
    c.start(*this);
    const float seconds = SecondsUntil(c.gesture, 10);
    // A negative time means no gesture within the 10 seconds, for which SecondsUntil returns
    // exactly -1. Measured times get a margin for frame steps.
    if (c.after < 0)
      EXPECT_EQ(seconds, -1);
    else
      EXPECT_NEAR(seconds, c.after, 0.05f);
  }
}

TEST_F(Hints, TheCheeseHintStopsCountingWhenStopped) {
  auto* t = Hint<CheeseTutorial>("Cheese");
  t->StartCoroutine("waitFor7sec");
  // The extra 0.05 s makes sure the third tick has happened.
  app->Run(3.05f);
  EXPECT_EQ(t->counter, 3);
  t->stopTutorial = true;
  // Five more ticks would bring the count to 8, past the threshold, so an ignored stop would show
  // both in the count and in the log.
  app->Run(5);
  EXPECT_EQ(t->counter, 3);
  EXPECT_FALSE(app->Logged("Tutorial start"));
  // The gesture plays "action" and puts the count back to 0.
  t->stopTutorial = false;
  // No wait is started again: the running one picks up at 3 and needs four more ticks to reach 7.
  app->Run(4.1f);
  EXPECT_TRUE(app->Logged("Tutorial start"));
  EXPECT_EQ(t->counter, 0);
  EXPECT_TRUE(t->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("action"));
}

}  // namespace
}  // namespace pizza
