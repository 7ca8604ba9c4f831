// The screens' effects on a bare canvas, one frame of 1/60 s a step.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "arcade/stack/enlarge.h"
#include "arcade/stack/fade_in.h"
#include "arcade/stack/fade_out.h"
#include "arcade/stack/gui_canvas.h"
#include "arcade/stack/gui_element.h"
#include "arcade/stack/move_off_screen.h"
#include "arcade/stack/pulsate.h"
#include "arcade/stack/spawn_from_side.h"
#include "engine/kit/scene_kit.h"
#include "engine/testing/test_app.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_transform.h"

namespace arcade {
namespace {

using namespace gb;

// A 1080 x 1920 canvas with one screen "Screen" holding "A" (200 x 100 at (0, 300)) and "B".
struct EffectScene : ::testing::Test {
  // Kept as a member because the scene callback reads it through this when the scene is built, not
  // when it is registered.
  std::function<void(GUIElement* a, GUIElement* b)> setUp;
  SceneRegistry scenes;
  // Declared after scenes so that it is destroyed first, as it was given a pointer to that
  // registry.
  std::unique_ptr<gb::testing::TestApp> app;

  void Open(std::function<void(GUIElement*, GUIElement*)> build) {
    setUp = std::move(build);
    scenes.Register("S", 0, [this] {
      SceneObject* canvas = gb::kit::ScreenCanvas("GUI");
      SceneObject* screen = gb::kit::StretchedRect("Screen", canvas);
      screen->AddComponent<GUICanvas>()->secondsToWaitBeforeDeactivating = 0.5f;
      auto element = [&](const char* name, Vector2 at) {
        SceneObject* o = gb::kit::UIRect(name, screen, at, {200, 100});
        o->AddComponent<CanvasRenderer>();
        return o->AddComponent<GUIElement>();
      };
      GUIElement* a = element("A", {0, 300});
      GUIElement* b = element("B", {0, -300});
      setUp(a, b);
    });
    // Ends the previous app before the next is constructed; plain assignment would have both alive
    // for a moment. It matters to a test that calls Open more than once.
    app.reset();
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
  }
  static RectTransform* Rect(const char* name) {
    return SceneObject::Find(name)->GetComponent<RectTransform>();
  }
  template <class T>
  static T* Add(GUIElement* e, bool spawn) {
    // The object holds the effect, but the element runs only what its lists name, so the effect
    // has to be added to one of them as well.
    auto* effect = e->gameObject()->AddComponent<T>();
    (spawn ? e->spawnEffects : e->disappearEffects).emplace_back(effect);
    return effect;
  }
  // Frames until `done`; the number of frames it took (-1: not within `limit`).
  int FramesUntil(const std::function<bool()>& done, int limit = 600) {
    // A frame runs before each check, so the result is at least 1 even when the condition already
    // holds.
    for (int i = 1; i <= limit; ++i) {
      app->Frames(1);
      if (done()) return i;
    }
    return -1;
  }
};

TEST_F(EffectScene, EnlargePopsAlongAStraightLineThenSettlesAndFinishes) {
  Enlarge* pop = nullptr;
  Open([&](GUIElement* a, GUIElement*) {
    pop = Add<Enlarge>(a, true);
    pop->enlargmentVelocity = 2;
    pop->maxDilatationOffset = 0.2f;
  });
  Transform& t = pop->transform();
  EXPECT_EQ(pop->finalSize, Vector3(1, 1, 1));
  // Out to (1.2, 1.2) at 2 a second: about 0.85 s; back to (1, 1): about 0.14 s more.
  int out = FramesUntil([&] { return pop->reachedMaxDilatation; });
  // Growing from zero to (1.2, 1.2) covers 1.2 times the square root of 2, about 1.70, which takes
  // 0.85 s or 51 frames at 2 a second. Two frames are allowed for the start and for rounding to
  // whole frames.
  EXPECT_NEAR(out / 60.0f, std::sqrt(2.0f) * 1.2f / 2, 2 / 60.0f);
  EXPECT_EQ(t.localScale.x, t.localScale.y);
  EXPECT_FLOAT_EQ(t.localScale.x, 1.2f);
  EXPECT_FALSE(pop->isFinished);
  int back = FramesUntil([&] { return pop->isFinished; });
  // The way back is about 0.28 long, so 0.14 s, or 8.5 frames.
  EXPECT_NEAR(back / 60.0f, std::sqrt(2.0f) * 0.2f / 2, 1.5f / 60.0f);
  EXPECT_EQ(t.localScale, Vector3(1, 1, 1));
  EXPECT_FALSE(pop->isExecuting);
}

TEST_F(EffectScene, PulsateSwellsAndShrinksUntilItsElementGoes) {
  Pulsate* pulse = nullptr;
  Open([&](GUIElement* a, GUIElement*) {
    pulse = Add<Pulsate>(a, true);
    pulse->enlargmentVelocity = 1;
    pulse->maxDilatationOffset = 0.1f;
  });
  float peak = 0;
  int backToSize = 0;
  for (int i = 0; i < 120; ++i) {
    app->Frames(1);
    peak = std::max(peak, pulse->transform().localScale.x);
    // Counts the frames at exactly the resting size. Requiring isExecuting leaves out any frame in
    // which the effect is not running.
    backToSize += pulse->transform().localScale.x == 1 && pulse->isExecuting;
  }
  EXPECT_FLOAT_EQ(peak, 1.1f);
  EXPECT_GE(backToSize, 2);  // it came back to its size and swelled again
  EXPECT_TRUE(pulse->isExecuting);
  // An element counts as spawned only when all its spawn effects are finished, so one that
  // pulsates holds back any element waiting for it.
  EXPECT_FALSE(pulse->isFinished);
  pulse->gameObject()->SetActive(false);
  EXPECT_FALSE(pulse->isExecuting);
}

TEST_F(EffectScene, SpawnFromSideOvershootsItsRestingPlaceThenSettles) {
  SpawnFromSide* slide = nullptr;
  Open([&](GUIElement* a, GUIElement*) {
    slide = Add<SpawnFromSide>(a, true);
    slide->side = SpawnFromSide::Side::left;
    slide->maxReachOffset = 50;
    slide->animationVelocity = 3000;
    slide->afterMaxPointReachedAnimationVelocity = 300;
    slide->targetPoint = {0, 300};
  });
  RectTransform* r = Rect("A");
  // Started in the first frames: just left of the screen, level with its place.
  EXPECT_TRUE(slide->isExecuting);
  // Both extremes start from the present position and are widened after every frame.
  float leftmost = r->anchoredPosition().x, rightmost = leftmost;
  int frames = FramesUntil([&] {
    leftmost = std::min(leftmost, r->anchoredPosition().x);
    rightmost = std::max(rightmost, r->anchoredPosition().x);
    EXPECT_EQ(r->anchoredPosition().y, 300);
    return slide->isFinished;
  });
  EXPECT_GT(frames, 0);
  // The start is half the canvas plus half the element to the left, -(1080 + 200) / 2 = -640. One
  // frame of travel at 3000 a second is 50, so the first position seen may be as far in as -590.
  EXPECT_LE(leftmost, -(1080 + 200) / 2.0f + 3000 / 60.0f);
  // The resting x of 0 plus the maxReachOffset of 50, hit exactly before the slower return.
  EXPECT_EQ(rightmost, 50);
  EXPECT_EQ(r->anchoredPosition(), Vector2(0, 300));
  EXPECT_FALSE(slide->isExecuting);
}

TEST_F(EffectScene, MoveOffScreenLeavesTowardTheMiddleOfItsEdge) {
  struct Case {
    MoveOffScreen::Side side;
    Vector2 target;
  };
  // Half the canvas plus half the element along the side's axis, and 0 on the other: 1010 for top
  // and 640 for right. The start at y = 300 therefore makes the sideways exits slant toward the
  // middle.
  const Case cases[] = {{MoveOffScreen::Side::top, {0, (1920 + 100) / 2.0f}},
                        {MoveOffScreen::Side::bottom, {0, -(1920 + 100) / 2.0f}},
                        {MoveOffScreen::Side::left, {-(1080 + 200) / 2.0f, 0}},
                        {MoveOffScreen::Side::right, {(1080 + 200) / 2.0f, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side));
    MoveOffScreen* away = nullptr;
    // Each case registers "S" again, so it begins with an empty registry.
    scenes = SceneRegistry();
    Open([&](GUIElement* a, GUIElement*) {
      away = Add<MoveOffScreen>(a, false);
      away->side = c.side;
      // The longest trip, from 300 down to -1010, is 1310 units, or 20 frames at this speed. That
      // ends well inside the 0.5 s delay; once the screen is deactivated, reset would put the
      // element back and clear isFinished.
      away->animationVelocity = 4000;
    });
    // Start has to run before the closing, since it records the resting place that startEffect
    // returns to.
    app->Frames(1);
    EXPECT_EQ(away->originalPosition, Vector2(0, 300));
    SceneObject::Find("Screen")->GetComponent<GUICanvas>()->deactivateCanvas();
    EXPECT_EQ(away->targetPoint, c.target);
    EXPECT_GT(FramesUntil([&] { return away->isFinished; }), 0);
    EXPECT_EQ(Rect("A")->anchoredPosition(), c.target);
  }
}

TEST_F(EffectScene, FadesStepTheAlphaAndNeverCountAsFinished) {
  FadeIn* in = nullptr;
  FadeOut* out = nullptr;
  Open([&](GUIElement* a, GUIElement* b) {
    // Set before the effects are added, so that both can take 0.8 as their original alpha.
    b->GetComponent<CanvasRenderer>()->SetAlpha(0.8f);
    out = Add<FadeOut>(b, false);
    out->animationVelocity = 2;
    in = Add<FadeIn>(b, true);
    in->animationVelocity = 2;
    (void)a;
  });
  auto* alpha = in->GetComponent<CanvasRenderer>();
  EXPECT_FLOAT_EQ(in->originalAlpha, 0.8f);
  EXPECT_FLOAT_EQ(out->originalAlpha, 0.8f);
  // Checking isExecuting alone could also succeed before the fade has started, so the full alpha
  // is required too.
  const int up = FramesUntil([&] { return !in->isExecuting && alpha->GetAlpha() == 0.8f; });
  EXPECT_NEAR(up / 60.0f, 0.4f, 2 / 60.0f);
  EXPECT_FALSE(in->isFinished);
  SceneObject::Find("Screen")->GetComponent<GUICanvas>()->deactivateCanvas();
  EXPECT_TRUE(out->isExecuting);
  const int down = FramesUntil([&] { return !out->isExecuting; });
  // 0.8 of alpha at 2 a second takes 0.4 s, or 24 frames, which leaves the screen about 0.1 s
  // before it closes.
  EXPECT_NEAR(down / 60.0f, 0.4f, 1.5f / 60.0f);
  EXPECT_EQ(alpha->GetAlpha(), 0);
  EXPECT_FALSE(out->isFinished);
  EXPECT_TRUE(SceneObject::Find("Screen"));
  // Brings the time since closing to about 0.6 s, past the 0.5 s delay. Find then returns nothing
  // because the screen is inactive.
  app->Run(0.2f);
  EXPECT_FALSE(SceneObject::Find("Screen")) << "the screen closed after its delay";
}

TEST_F(EffectScene, AChainedElementStartsOnceItsDelayHasPassedSinceTheOtherSpawned) {
  SpawnFromSide* first = nullptr;
  Enlarge* second = nullptr;
  Open([&](GUIElement* a, GUIElement* b) {
    first = Add<SpawnFromSide>(a, true);
    first->side = SpawnFromSide::Side::top;
    first->targetPoint = {0, 300};
    b->spawnAfterThisElement = a;
    // Lies between 30 frames (0.500 s) and 31 frames (0.517 s), so float rounding in the summed
    // frame times cannot shift the count.
    b->secondsToWaitToStart = 0.51f;
    second = Add<Enlarge>(b, true);
  });
  ASSERT_GT(FramesUntil([&] { return first->isFinished; }), 0);
  EXPECT_FALSE(second->isExecuting);
  // The first frame in which more than 0.51 s have passed since the other arrived: 31 frames.
  EXPECT_EQ(FramesUntil([&] { return second->isExecuting; }), 31);
}

TEST_F(EffectScene, ReopeningInsideTheDelayKeepsTheScreenAndRestartsItsSpawn) {
  SpawnFromSide* slide = nullptr;
  Open([&](GUIElement* a, GUIElement*) {
    slide = Add<SpawnFromSide>(a, true);
    slide->side = SpawnFromSide::Side::right;
    slide->targetPoint = {0, 300};
    Add<MoveOffScreen>(a, false)->side = MoveOffScreen::Side::left;
  });
  ASSERT_GT(FramesUntil([&] { return slide->isFinished; }), 0);
  auto* screen = SceneObject::Find("Screen")->GetComponent<GUICanvas>();
  screen->deactivateCanvas();
  // Stays inside the 0.5 s delay, so the screen is still active and activateCanvas has a closing
  // to cancel.
  app->Run(0.3f);
  EXPECT_TRUE(screen->isDeactivating);
  screen->activateCanvas();
  EXPECT_FALSE(screen->isDeactivating);
  // Reopening only re-arms the element; its next Update starts the slide.
  app->Frames(2);
  EXPECT_TRUE(slide->isExecuting);
  // 540 is the canvas's right edge, half of 1080. The slide starts beyond it, at (1080 + 200) / 2
  // = 640.
  EXPECT_GT(Rect("A")->anchoredPosition().x, 540);  // from the right side again
  // Long enough for the cancelled closing to have taken effect if it were still counting.
  app->Run(1);
  EXPECT_TRUE(screen->gameObject()->activeSelf());
  EXPECT_EQ(Rect("A")->anchoredPosition(), Vector2(0, 300));
}

}  // namespace
}  // namespace arcade
