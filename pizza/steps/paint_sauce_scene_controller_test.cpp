/*
 * Plays the sauce-painting step with simulated gestures and checks what the manager receives, what
 * is drawn, how the bowl moves and when the hint plays. The fixture puts the shape sprites into
 * the manager before loading the scene, since the step's Start builds the canvas from them. It
 * then runs 0.6 s, which the timing sums below have to include. Tests call tempFunc2 directly to
 * get the stored result without changing the scene.
 */
#include "pizza/steps/paint_sauce_scene_controller.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/render_texture.h"
#include "engine/render/software_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "painting/daub_canvas.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/steps/bowl_with_sauce_paint.h"
#include "pizza/steps/paint_tutorial.h"
#include "pizza/testing/pizza_world.h"

namespace pizza {

using namespace gb;
namespace {

struct PaintStep : ::testing::Test {
  testing::PizzaWorld world;
  void SetUp() override {
    world.Enter();
    world.manager()->ShapeMask = kit::ShapeSprite("心形", 256, Color::white());
    world.manager()->mask = kit::ShapeSprite("心形", 128, Color::white());
    world.Load("PaintWithSauce");
    world.app.Run(0.6f);
  }
  PaintSauceSceneController* step() { return world.controller<PaintSauceSceneController>(); }
  bowlWithSaucePaint* bowl() { return world.On<bowlWithSaucePaint>("bowlWithSaucePaint"); }
  DaubCanvas::DaubCanvas* canvas() { return world.On<DaubCanvas::DaubCanvas>("CanvasMachine"); }
  PaintTutorial* hint() { return world.On<PaintTutorial>("PaintTutorial"); }
  // How far into the painting animation the hand is; -1 when it is not playing.
  float HintAnimation() {
    AnimatorStateInfo state = world.On<Animator>("PaintTutorial")->GetCurrentAnimatorStateInfo(0);
    return state.IsName("PaintTutorial") ? state.normalizedTime : -1;
  }
  bool HandShown() { return world.On<Image>("PaintTutorial")->enabled(); }
};

TEST_F(PaintStep, LeavingUnpaintedStoresThePlainShapeAndNoSauce) {
  EXPECT_FALSE(world.manager()->pizza.putSauceOnPizza);
  // Holding a finger on the pizza without the bowl paints nothing.
  const std::vector<uint8_t> before = canvas()->pixels;
  world.app.gestures().Hold(world.PointOf("CanvasMachine"), 30);
  EXPECT_EQ(canvas()->pixels, before);
  step()->tempFunc2();
  // This compares the pointers, so `textura` has to be the very texture kept in `tex`, not an
  // equal copy.
  EXPECT_EQ(world.manager()->textura, step()->tex);
  EXPECT_FALSE(world.manager()->pizza.putSauceOnPizza);
  ASSERT_NE(world.manager()->sprite, nullptr);
}

TEST_F(PaintStep, TheCanvasShowsTheHeartDoughOnTheTable) {
  world.manager()->pizza.dough.color = Color(0.98f, 0.88f, 0.66f, 1);
  // The scene has already taken its tint from the old dough colour, so the set-up runs again to
  // pick up the new one.
  step()->InitShapeAndDough();
  const Vector2 centre = world.PointOf("CanvasMachine");
  RenderTexture& screen = SoftwareRenderer::RenderScreenFrame();
  auto at = [&](Vector2 offset) {
    // Offsets are screen pixels from the canvas centre with y growing upwards: {0, 330} lies above
    // the middle, in the notch of the heart.
    return screen.GetPixel32(int(centre.x + offset.x), int(centre.y + offset.y));
  };
  const Color32 dough = world.manager()->pizza.dough.color;
  const Color32 table = Color(0.93f, 0.85f, 0.75f, 1);
  auto near = [](Color32 a, Color32 b) {
    // Three steps per channel leave room for rounding: a dough red of 0.98 is about 250 of 255, so
    // 247 to 253 pass.
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
  };
  struct Probe {
    const char* where;
    Vector2 offset;
    bool onDough;
  };
  // Inside the heart, the dough; beside its point and between its lobes, the table.
  for (const Probe& p :
       {Probe{"middle", {0, 0}, true}, Probe{"left lobe", {-170, 80}, true},
        Probe{"below left", {-250, -250}, false}, Probe{"below right", {250, -250}, false},
        Probe{"between the lobes", {0, 330}, false}}) {
    const Color32 seen = at(p.offset);
    EXPECT_TRUE(near(seen, p.onDough ? dough : table))
        << p.where << ": " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
  }
}

TEST_F(PaintStep, TheFirstDragEventOnlySetsUpTheBrushThenStrokesPaintSauce) {
  const Vector3 home = bowl()->transform().position();
  world.app.gestures().Down(world.PointOf("bowlWithSaucePaint"));
  const Vector2 over = world.PointOf("CanvasMachine");
  // A single step gives the first drag event by itself. It has to set `btnPaintPressed` and leave
  // the bowl at home; the 20 steps after it move the bowl and paint.
  world.app.gestures().MoveAlong(world.PointOf("bowlWithSaucePaint"), {over.x, 300}, 1);
  EXPECT_TRUE(step()->btnPaintPressed);
  EXPECT_EQ(bowl()->transform().position(), home);
  world.app.gestures().MoveAlong({over.x, 300}, over, 20);
  // The tilt is checked while the finger is still down, before the release sends the bowl home.
  EXPECT_NEAR(bowl()->transform().localEulerAngles().z, 22, 0.01f);
  world.app.gestures().Up(over);
  EXPECT_TRUE(world.manager()->pizza.putSauceOnPizza);
  EXPECT_TRUE(world.app.Logged("Stavljen sos"));
  // The way back takes time, so the bowl gets 1.2 s and may still be up to 0.05 from home.
  world.app.Run(1.2f);
  EXPECT_NEAR((bowl()->transform().position() - home).magnitude(), 0, 0.05f);
  step()->tempFunc2();
  // With the sauce flag now set, tempFunc2 takes the canvas texture instead of the plain shape.
  EXPECT_EQ(world.manager()->textura, canvas()->tex);
}

TEST_F(PaintStep, TheBowlNeverRisesAboveTopy) {
  const float top = world.Anywhere("Canvas/topy")->transform().position().y;
  world.app.gestures().Down(world.PointOf("bowlWithSaucePaint"));
  world.app.gestures().MoveAlong(world.PointOf("bowlWithSaucePaint"), {540, 1910}, 10);
  // Checked before the finger lifts, since the release would start the bowl's way home and change
  // its height.
  EXPECT_NEAR(bowl()->transform().position().y, top, 1e-4f);
  world.app.gestures().Up({540, 1910});
}

// The scene came up 0.6 s ago; the hint counts 7 s from its start.
TEST_F(PaintStep, ThePaintingHintPlaysAfterSevenIdleSecondsAndATouchOnlyKeepsItFromPlaying) {
  struct Case {
    const char* what;
    bool touchAtThreeSeconds;
  };
  for (const Case& c : {Case{"idle", false}, Case{"a touch at 3 s", true}}) {
    SCOPED_TRACE(c.what);
    // The step's Start clears this flag on each load, so without setting it again the hint would
    // be off in both cases.
    world.manager()->TutorialEnabledOnPaintScene = true;  // a first visit
    world.Load("PaintWithSauce");
    world.app.Run(0.6f);
    ASSERT_TRUE(hint()->tuorialInThisSceneEnabled);
    if (c.touchAtThreeSeconds) {
      // Both branches stop just short of 7 s: 0.6 + 2.4 + 3.7 = 6.7 s plus the short hold here,
      // 0.6 + 6.2 = 6.8 s in the idle case.
      world.app.Run(2.4f);
      world.app.gestures().Hold(world.PointOf("CanvasMachine"), 5);
      EXPECT_EQ(hint()->counter, 0);
      world.app.Run(3.7f);
    } else {
      world.app.Run(6.2f);
    }
    EXPECT_EQ(HintAnimation(), -1.0f);
    EXPECT_FALSE(hint()->firstTimePlayed);
    // The touch does not lengthen the wait: it ends at 7 s either way, with the hand shown.
    world.app.Run(0.5f);
    EXPECT_TRUE(hint()->firstTimePlayed);
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(hint()->counter, 0);
    if (c.touchAtThreeSeconds) {
      // The reset near 3 s leaves `counter` at about 4 when the seventh tick comes, so the test
      // for 7 fails and the hand appears without its animation.
      EXPECT_EQ(HintAnimation(), -1.0f);
      // No wait starts by itself; startTimer begins one from 0.
      world.app.Run(10);
      EXPECT_EQ(HintAnimation(), -1.0f);
      hint()->startTimer();
      // The new wait is bracketed the same way: nothing at 6.8 s, playing at 7.2 s.
      world.app.Run(6.8f);
      EXPECT_EQ(HintAnimation(), -1.0f);
      world.app.Run(0.4f);
    }
    EXPECT_GE(HintAnimation(), 0.0f);
    // The value is a share of the two-second animation, so 0.25 is 0.5 s. The idle case is at
    // about 7.3 s, which gives at most 0.15.
    EXPECT_LT(HintAnimation(), 0.25f);
  }
}

TEST_F(PaintStep, TheEndOfThePaintingAnimationHidesTheHandAndWaitsSevenSecondsAgain) {
  // 0.6 + 6.7 = 7.3 s, so the animation has just begun.
  world.app.Run(6.7f);
  ASSERT_GE(HintAnimation(), 0.0f);
  // The two-second animation ends and calls AnimationFinished_startTimer.
  world.app.Run(2);
  EXPECT_EQ(HintAnimation(), -1.0f);
  EXPECT_FALSE(HandShown());
  // The animation ended at about 9 s, so the next one is due at about 16 s: this run stops near
  // 15.9 s and the following one near 16.2 s.
  world.app.Run(6.6f);
  EXPECT_EQ(HintAnimation(), -1.0f);
  world.app.Run(0.3f);
  EXPECT_GE(HintAnimation(), 0.0f);
  EXPECT_LT(HintAnimation(), 0.25f);
  EXPECT_TRUE(HandShown());
}

}  // namespace
}  // namespace pizza
