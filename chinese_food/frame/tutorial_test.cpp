/*
 * Checks the hint hand by its timing and its path, and pins some contents of the hint table.
 * BuildHintScene makes the same hand and points for every scene name, so the tests differ only in
 * the table entries their scene name selects. The Hints fixture opens a scene with a small fixed
 * time step, and Until steps frames up to a condition and returns the time taken. The expected
 * times are sums of the waits in the tutorial's coroutines and the delay of the entry.
 */
#include "chinese_food/frame/tutorial.h"

#include <gtest/gtest.h>

#include <functional>

#include "chinese_food/data/tutorial_hint_table.h"
#include "engine/animation/animation_clip_builder.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_builder.h"
#include "engine/testing/test_app.h"
#include "engine/ui/canvas_group.h"

namespace wok {

namespace {

// A scene of the given name with a tutorial hand and ten pairs of hint points: start point k
// at (k, 0, 0), end point k at (k, 5, 0).
void BuildHintScene() {
  auto* holder = gb::SceneObject::Create("TutorialHolder");
  // The hand starts hidden, and the two clips below move this alpha, which HidePointer reads to
  // tell whether there is anything to fade out.
  holder->AddComponent<gb::CanvasGroup>()->alpha = 0;
  auto* holderAnim = holder->AddComponent<gb::Animator>();
  holderAnim->controller =
      gb::AnimatorControllerBuilder("Holder")
          .State("HideTutorial",
                 gb::AnimationClipBuilder("Hide", 0.2f).Float("alpha", {{0, 1}, {0.2f, 0}}))
          .State("ShowTutorial",
                 gb::AnimationClipBuilder("Show", 0.2f).Float("alpha", {{0, 0}, {0.2f, 1}}));
  auto* hand = gb::SceneObject::Create("Hand", holder);
  auto* handAnim = hand->AddComponent<gb::Animator>();
  // Empty states are enough here, since the tests only ask which state the hand is in.
  handAnim->controller = gb::AnimatorControllerBuilder("Hand")
                             .State("default")
                             .State("pointerDown")
                             .State("pointerTap");
  auto* t = holder->AddComponent<Tutorial>();
  t->animTutorial = handAnim;
  t->animTutorialHolder = holderAnim;
  for (int k = 0; k < 10; ++k) {
    auto* s = gb::SceneObject::Create("Start" + std::to_string(k), holder);
    s->transform().localPosition = {float(k), 0, 0};
    // Each point has its own scale, 1.5 for point 5, so a test can tell which one the hand copied.
    s->transform().localScale = {1 + k * 0.1f, 1 + k * 0.1f, 1};
    auto* e = gb::SceneObject::Create("End" + std::to_string(k), holder);
    e->transform().localPosition = {float(k), 5, 0};
    t->tutStartPos.push_back(&s->transform());
    t->tutEndPos.push_back(&e->transform());
  }
}

struct Hints : ::testing::Test {
  gb::SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  void SetUp() override {
    int i = 0;
    for (const char* name : {"NoodlesMakingMachine", "BoilNoodles", "FortuneCookieMixIngredients",
                             "SweetDumplingsDough", "NotInTheTable"})
      scenes.Register(name, i++, &BuildHintScene);
  }
  Tutorial& Open(const char* scene) {
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    // At 0.01 s a frame, the tolerance of 0.02 s used below is two frames.
    app->dt = 0.01f;
    app->Start();
    gb::SceneManager::LoadScene(scene);
    app->Frames(1);
    EXPECT_EQ(app->ActiveScene(), scene);
    return *Tutorial::Instance.get();
  }
  // Steps frames until `done` holds; the game time it took, or -1 after `limit` seconds.
  float Until(const std::function<bool()>& done, float limit = 20) {
    float start = gb::Time::time();
    while (gb::Time::time() - start < limit) {
      // Steps before it checks, so even a condition that already holds costs one frame.
      app->Frames(1);
      if (done()) return gb::Time::time() - start;
    }
    return -1;
  }
  static gb::Vector3 Hand(Tutorial& t) { return t.animTutorial->transform().position(); }
  // During a cross-fade the state being entered is still the next one, so both current and next
  // are checked.
  static bool HandIn(Tutorial& t, const char* state) {
    return t.animTutorial->GetCurrentAnimatorStateInfo(0).IsName(state) ||
           t.animTutorial->GetNextAnimatorStateInfo(0).IsName(state);
  }
};

TEST(HintTable, HasTwentySixScenesAndEightyThreeEntries) {
  std::set<std::string> scenes;
  for (const auto& e : TutorialHintTable::Entries()) scenes.insert(e.scene);
  EXPECT_EQ(scenes.size(), 26u);
  EXPECT_EQ(TutorialHintTable::Entries().size(), 83u);
  const auto* boil4 = TutorialHintTable::Find("BoilNoodles", 4);
  ASSERT_TRUE(boil4);
  // Step 4 points at index 5: step numbers and point indexes are separate.
  EXPECT_EQ(boil4->index, 5);
  EXPECT_EQ(boil4->kind, TutorialHintTable::Kind::Tap);
  const auto* mix = TutorialHintTable::Find("SpringRollsMixIngredients", 3);
  ASSERT_TRUE(mix);
  EXPECT_EQ(mix->midPoints, 3);
  EXPECT_FLOAT_EQ(mix->delay, 3);
  EXPECT_FALSE(TutorialHintTable::Find("BoilNoodles", 5));
}

TEST_F(Hints, AnIgnoredTapHintComesBackUntilStopped) {
  Tutorial& t = Open("NoodlesMakingMachine");
  t.ShowTutorial(0);
  float shown = Until([&] { return t.bActive; });
  // 0.1 s of lead-in plus the entry's delay of 2 s. The hand was not showing before, so the extra
  // 0.1 s for hiding is not spent.
  EXPECT_NEAR(shown, 2.1f, 0.02f);
  EXPECT_EQ(Hand(t), (gb::Vector3{0, 0, 0}));
  float tapping = Until([&] { return HandIn(t, "pointerTap"); });
  EXPECT_NEAR(tapping, 0.8f, 0.02f);
  float hidden = Until([&] {
    return t.animTutorialHolder->GetNextAnimatorStateInfo(0).IsName("HideTutorial") ||
           t.animTutorialHolder->GetCurrentAnimatorStateInfo(0).IsName("HideTutorial");
  });
  EXPECT_NEAR(hidden, 1.0f, 0.02f);
  float closed = Until([&] { return !t.bActive; });
  float again = Until([&] { return t.bActive; });
  EXPECT_NEAR(closed, 0.2f, 0.02f);
  // 0.2 s of fade-out, 3.5 s until the seventh timer call replays the hint, and 0.1 s of lead-in
  // without a delay.
  EXPECT_NEAR(closed + again, 3.8f, 0.03f);
  EXPECT_EQ(t.lefttTimeToRepeat, 0);
  t.StopTutorial();
  // Until returns -1 when the time runs out, so a negative result means the hint did not come back
  // within 10 s.
  EXPECT_LT(Until([&] { return t.bActive; }, 10), 0);
}

TEST_F(Hints, PhasesNotInTheTableLeaveARunningHintAlone) {
  Tutorial& t = Open("BoilNoodles");
  t.ShowTutorial(0);
  // One second falls within the delay, so the first hint is still waiting when the unknown step is
  // asked for.
  app->Run(1.0f);
  t.ShowTutorial(5);
  EXPECT_EQ(t.phase, 0);
  EXPECT_GT(Until([&] { return t.bActive; }), 0);
  // Phase 4 of this scene taps at the points of index 5.
  t.ShowTutorial(4);
  EXPECT_EQ(t.phase, 5);
  // Only start point 5 puts the hand at x 5, so this waits until the new hint has placed it.
  Until([&] { return Hand(t).x == 5; });
  EXPECT_EQ(Hand(t), (gb::Vector3{5, 0, 0}));
  EXPECT_FLOAT_EQ(t.animTutorial->transform().localScale.x, 1.5f);
}

TEST_F(Hints, ANewHintWhileTheHandIsShownHidesItFirst) {
  Tutorial& t = Open("BoilNoodles");
  auto holderIn = [&](const char* state) {
    return t.animTutorialHolder->GetNextAnimatorStateInfo(0).IsName(state) ||
           t.animTutorialHolder->GetCurrentAnimatorStateInfo(0).IsName(state);
  };
  t.ShowTutorial(2);  // tap, 2 s
  float fromIdle = Until([&] { return holderIn("ShowTutorial"); });
  EXPECT_NEAR(fromIdle, 2.1f, 0.02f);
  Until([&] { return HandIn(t, "pointerTap"); });
  // The hand is showing now, so this call has to go through the hiding branch.
  t.ShowTutorial(2);
  EXPECT_TRUE(holderIn("HideTutorial"));
  // Waits until the hiding state is the current one. Before that the old ShowTutorial state would
  // still match and end the next wait at once.
  float hidden = Until(
      [&] { return t.animTutorialHolder->GetCurrentAnimatorStateInfo(0).IsName("HideTutorial"); });
  float fromShown = hidden + Until([&] { return holderIn("ShowTutorial"); });
  // The same 2.1 s as from idle plus 0.1 s for hiding the old hand.
  EXPECT_NEAR(fromShown, 2.2f, 0.02f);
}

TEST_F(Hints, AMultiPointMovePassesItsIntermediatePoints) {
  Tutorial& t = Open("FortuneCookieMixIngredients");
  t.ShowTutorial(5);  // start point 5, through 6, 7 and 8, to end point 5
  Until([&] { return HandIn(t, "pointerDown"); });
  std::vector<gb::Vector3> path;
  while (t.bActive) {
    app->Frames(1);
    path.push_back(Hand(t));
  }
  auto passes = [&](gb::Vector3 p) {
    // The path holds one sample per frame and need not hit a point exactly, hence the tolerance of
    // 0.05.
    for (auto& q : path)
      if (gb::Vector3::Distance(p, q) < 0.05f) return true;
    return false;
  };
  EXPECT_TRUE(passes({6, 0, 0}));
  EXPECT_TRUE(passes({7, 0, 0}));
  EXPECT_TRUE(passes({8, 0, 0}));
  // The hand rests on the end point while it fades out, so the last sample is exact.
  EXPECT_EQ(path.back(), (gb::Vector3{5, 5, 0}));
  EXPECT_EQ(t.lastTutorial, "MoveToPosition2");
  EXPECT_EQ(t.MidPointsCount, 3);
}

TEST_F(Hints, ARepeatedMoveGoesThereAndBackTwice) {
  Tutorial& t = Open("SweetDumplingsDough");
  t.ShowTutorial(1);
  Until([&] { return HandIn(t, "pointerDown"); });
  int arrivals = 0;
  bool atEnd = false;
  while (t.bActive) {
    app->Frames(1);
    bool nowAtEnd = Hand(t).y > 4.99f;
    // Counts only the change from away to arrived, so several frames spent near the end point
    // count as one arrival.
    if (nowAtEnd && !atEnd) ++arrivals;
    atEnd = nowAtEnd;
  }
  EXPECT_EQ(arrivals, 2);
  EXPECT_EQ(t.lastTutorial, "MoveRepeating");
  // The start is stored for the replay, and here it is simply start point 1.
  EXPECT_EQ(t.RepStartPosition, (gb::Vector3{1, 0, 0}));
}

TEST_F(Hints, StopWhileMovingLeavesTheHandWhereItIs) {
  Tutorial& t = Open("BoilNoodles");
  t.ShowTutorial(0);  // move 0 -> end 0
  Until([&] { return Hand(t).y > 2; });
  t.StopTutorial();
  gb::Vector3 at = Hand(t);
  EXPECT_FALSE(t.bActive);
  // The fade-out has only just been asked for, so it shows up as the next state and not yet as the
  // current one.
  EXPECT_TRUE(t.animTutorialHolder->GetNextAnimatorStateInfo(0).IsName("HideTutorial"));
  // 8 s is well over the 3.5 s after which a finished hint would be replayed.
  app->Run(8.0f);
  EXPECT_EQ(Hand(t), at);
  EXPECT_FALSE(t.bActive);
}

TEST_F(Hints, AnUnknownSceneShowsNothing) {
  Tutorial& t = Open("NotInTheTable");
  for (int p = 0; p < 8; ++p) t.ShowTutorial(p);
  EXPECT_LT(Until([&] { return t.bActive; }, 6), 0);
  // The phase still has its initial value, which shows that no call got as far as Begin.
  EXPECT_EQ(t.phase, -1);
}

}  // namespace

}  // namespace wok
