#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_app.h"
#include "engine/ui/canvas_group.h"

namespace gb {
namespace {

struct Tweens : ::testing::Test {
  testing::TestApp app;
  void SetUp() override {
    app.dt = 0.1f;
    app.Start();
  }
};

// The value of each frame (at 10 fps) of a one-second move of x from 0 to 10.
TEST_F(Tweens, ALegMovesInGameTimeAndEndsExactlyInTheFrameAtOrAfterItsEnd) {
  SceneObject* o = SceneObject::Create("O");
  std::vector<std::string> heard;
  Tween::MoveLocal(o, Vector3(10, 0, 0), 1.0f).SetOnComplete([&] {
    heard.push_back("done at x " + std::to_string(o->transform().localPosition.x));
  });
  // Started outside a frame's step: the first move is in the next frame.
  app.Frames(1);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 1);
  app.Frames(8);
  EXPECT_NEAR(o->transform().localPosition.x, 9, 1e-4);
  EXPECT_TRUE(heard.empty());
  app.Frames(1);
  EXPECT_EQ(o->transform().localPosition.x, 10);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], "done at x 10.000000");
  EXPECT_FALSE(Tween::IsTweening(o));
  // A time scale of 0 holds a tween.
  Tween::MoveLocalY(o, 5, 1.0f);
  Time::SetTimeScale(0);
  app.Frames(5);
  EXPECT_EQ(o->transform().localPosition.y, 0);
  Time::SetTimeScale(1);
  app.Frames(10);
  EXPECT_EQ(o->transform().localPosition.y, 5);
  EXPECT_EQ(o->transform().localPosition.x, 10);  // only y was driven
}

TEST_F(Tweens, EasesAndCurvesShapeTheLeg) {
  // Ease-out-bounce: 0 and 1 at the ends, the first arc meets 1 at 1/2.75, and it never
  // overshoots.
  EXPECT_EQ(EaseValue(TweenEase::EaseOutBounce, 0), 0);
  EXPECT_NEAR(EaseValue(TweenEase::EaseOutBounce, 1), 1, 1e-6);
  EXPECT_NEAR(EaseValue(TweenEase::EaseOutBounce, 1 / 2.75f), 1, 1e-5);
  EXPECT_NEAR(EaseValue(TweenEase::EaseOutBounce, 0.5f), 0.765625f, 1e-5);
  for (float t = 0; t <= 1; t += 0.01f) EXPECT_LE(EaseValue(TweenEase::EaseOutBounce, t), 1 + 1e-6);

  SceneObject* bounce = SceneObject::Create("Bounce");
  bounce->transform().localScale = Vector3(0.2f, 0.2f, 0.2f);
  Tween::Scale(bounce, Vector3(1.2f, 1.2f, 1.2f), 1.0f).SetEase(TweenEase::EaseOutBounce);
  SceneObject* curved = SceneObject::Create("Curved");
  // A curve that holds 0 for the first half, then jumps to the whole turn.
  Tween::RotateZ(curved, 90, 1.0f)
      .SetCurve(AnimationCurve({{0, 0, Interpolation::Step}, {0.5f, 1}, {1, 1}}));
  app.Frames(5);
  EXPECT_NEAR(bounce->transform().localScale.x, 0.2f + 0.765625f, 1e-4);
  EXPECT_NEAR(curved->transform().localEulerAngles().z, 90, 1e-3);
  app.Frames(5);
  EXPECT_EQ(bounce->transform().localScale, Vector3(1.2f, 1.2f, 1.2f));
}

TEST_F(Tweens, APingPongGoesOutAndBackForEachLoopThenCompletes) {
  SceneObject* log = SceneObject::Create("Log");
  int done = 0;
  Tween::MoveLocalY(log, 0.1f, 0.2f).SetLoopPingPong(1).SetOnComplete([&] { ++done; });
  app.Frames(2);
  EXPECT_FLOAT_EQ(log->transform().localPosition.y, 0.1f);
  app.Frames(1);
  EXPECT_NEAR(log->transform().localPosition.y, 0.05f, 1e-6);
  EXPECT_EQ(done, 0);
  app.Frames(1);
  EXPECT_EQ(log->transform().localPosition.y, 0);
  EXPECT_EQ(done, 1);
  // For ever: still running after many legs.
  TweenHandle forever = Tween::MoveLocalY(log, 1, 0.1f).SetLoopPingPong();
  app.Frames(51);
  EXPECT_TRUE(forever.IsRunning());
  EXPECT_EQ(log->transform().localPosition.y, 1);
}

TEST_F(Tweens, CancelAndDestroyEndAnObjectsTweensSilently) {
  SceneObject* a = SceneObject::Create("A");
  SceneObject* b = SceneObject::Create("B");
  int completions = 0;
  Tween::MoveLocal(a, Vector3(1, 1, 1), 1).SetOnComplete([&] { ++completions; });
  Tween::RotateZ(a, 45, 1).SetOnComplete([&] { ++completions; });
  Tween::MoveLocal(b, Vector3(1, 1, 1), 1).SetOnComplete([&] { ++completions; });
  app.Frames(2);
  EXPECT_EQ(Tween::Count(), 3);
  Tween::Cancel(a);
  EXPECT_FALSE(Tween::IsTweening(a));
  Vector3 held = a->transform().localPosition;
  Destroy(b);
  app.Frames(20);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(a->transform().localPosition, held);
  EXPECT_EQ(Tween::Count(), 0);

  // A completion that destroys an object at once, ahead of that object's own tween in the same
  // step, and one destroyed between frames: both tweens end without touching the object.
  SceneObject* c = SceneObject::Create("C");
  SceneObject* d = SceneObject::Create("D");
  SceneObject* e = SceneObject::Create("E");
  Tween::MoveLocal(c, Vector3(1, 0, 0), 0.1f).SetOnComplete([&] {
    ++completions;
    DestroyImmediate(d);
  });
  Tween::MoveLocal(d, Vector3(1, 0, 0), 1).SetOnComplete([&] { ++completions; });
  Tween::MoveLocal(e, Vector3(1, 0, 0), 1).SetOnComplete([&] { ++completions; });
  app.Frames(1);
  DestroyImmediate(e);
  app.Frames(2);
  EXPECT_EQ(Tween::Count(), 0);
  app.Frames(20);
  EXPECT_EQ(completions, 1);
}

// A completion that starts the next step of a cycle, as a turning log does.
TEST_F(Tweens, ACompletionCanStartTheNextTweenWhichMovesFromTheNextFrame) {
  SceneObject* o = SceneObject::Create("Wheel");
  std::function<void()> turn;
  int turns = 0;
  turn = [&] {
    ++turns;
    Tween::RotateZ(o, o->transform().localEulerAngles().z + 30, 0.2f).SetOnComplete(turn);
  };
  turn();
  app.Frames(2);
  EXPECT_EQ(turns, 2);
  EXPECT_NEAR(o->transform().localEulerAngles().z, 30, 1e-3);
  app.Frames(1);  // the new leg's first frame
  EXPECT_NEAR(o->transform().localEulerAngles().z, 45, 1e-3);
}

TEST_F(Tweens, AlphaDrivesACanvasGroupElseASprite) {
  SceneObject* group = SceneObject::Create("Group");
  auto* g = group->AddComponent<CanvasGroup>();
  SceneObject* sprite = SceneObject::Create("Sprite");
  auto* r = sprite->AddComponent<SpriteRenderer>();
  Tween::Alpha(group, 0, 0.4f);
  Tween::Alpha(sprite, 0, 2);
  app.Frames(2);
  EXPECT_NEAR(g->alpha, 0.5f, 1e-5);
  EXPECT_NEAR(r->color.a, 0.9f, 1e-5);
  app.Frames(2);
  EXPECT_EQ(g->alpha, 0);
}

// A flip: an angle added about a local axis of an already turned object, so that -360 turns
// once (an Euler target would not move at all) and ends where it began.
TEST_F(Tweens, RotateByAddsAnAngleAboutALocalAxisAndScaleAxisDrivesOneAxis) {
  SceneObject* o = SceneObject::Create("Figure");
  o->transform().SetLocalEulerAngles(Vector3(0, -90, 0));  // its right axis along +z
  const Quaternion start = o->transform().localRotation;
  Tween::RotateBy(o, -360, 4, 1.0f);
  app.Frames(5);
  // Half way: upside down about its own z axis, whose world direction did not change.
  EXPECT_NEAR(o->transform().up().y, -1, 1e-4);
  EXPECT_NEAR((o->transform().rotation() * Vector3(0, 0, 1) - start * Vector3(0, 0, 1)).magnitude(),
              0, 1e-4);
  app.Frames(2);
  // 252 of 360 degrees: three quarters turned is 270, so the figure's up leans towards its right.
  EXPECT_NEAR(o->transform().up().y, std::cos(252 * Mathf::Deg2Rad), 1e-4);
  app.Frames(3);
  EXPECT_LT(Quaternion::Angle(o->transform().localRotation, start), 0.05f);
  EXPECT_FALSE(Tween::IsTweening(o));

  o->transform().localScale = Vector3(1, 1, 1);
  Tween::ScaleAxis(o, 2, 0.5f, 0.2f);
  app.Frames(2);
  EXPECT_EQ(o->transform().localScale, Vector3(1, 0.5f, 1));
}

}  // namespace
}  // namespace gb
