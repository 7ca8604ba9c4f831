#include "pizza/steps/paint_sauce_scene_controller.h"

#include <gtest/gtest.h>

#include "engine/render/texture_2d.h"
#include "painting/daub_canvas.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/scenes/pizza_scene_kit.h"
#include "pizza/steps/bowl_with_sauce_paint.h"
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
};

TEST_F(PaintStep, LeavingUnpaintedStoresThePlainShapeAndNoSauce) {
  EXPECT_FALSE(world.manager()->pizza.putSauceOnPizza);
  // Holding a finger on the pizza without the bowl paints nothing.
  const std::vector<uint8_t> before = canvas()->pixels;
  world.app.gestures().Hold(world.PointOf("CanvasMachine"), 30);
  EXPECT_EQ(canvas()->pixels, before);
  step()->tempFunc2();
  EXPECT_EQ(world.manager()->textura, step()->tex);
  EXPECT_FALSE(world.manager()->pizza.putSauceOnPizza);
  ASSERT_NE(world.manager()->sprite, nullptr);
}

TEST_F(PaintStep, TheFirstDragEventOnlySetsUpTheBrushThenStrokesPaintSauce) {
  const Vector3 home = bowl()->transform().position();
  world.app.gestures().Down(world.PointOf("bowlWithSaucePaint"));
  const Vector2 over = world.PointOf("CanvasMachine");
  world.app.gestures().MoveAlong(world.PointOf("bowlWithSaucePaint"), {over.x, 300}, 1);
  EXPECT_TRUE(step()->btnPaintPressed);
  EXPECT_EQ(bowl()->transform().position(), home);
  world.app.gestures().MoveAlong({over.x, 300}, over, 20);
  EXPECT_NEAR(bowl()->transform().localEulerAngles().z, 22, 0.01f);
  world.app.gestures().Up(over);
  EXPECT_TRUE(world.manager()->pizza.putSauceOnPizza);
  EXPECT_TRUE(world.app.Logged("Stavljen sos"));
  world.app.Run(1.2f);
  EXPECT_NEAR((bowl()->transform().position() - home).magnitude(), 0, 0.05f);
  step()->tempFunc2();
  EXPECT_EQ(world.manager()->textura, canvas()->tex);
}

TEST_F(PaintStep, TheBowlNeverRisesAboveTopy) {
  const float top = world.Anywhere("Canvas/topy")->transform().position().y;
  world.app.gestures().Down(world.PointOf("bowlWithSaucePaint"));
  world.app.gestures().MoveAlong(world.PointOf("bowlWithSaucePaint"), {540, 1910}, 10);
  EXPECT_NEAR(bowl()->transform().position().y, top, 1e-4f);
  world.app.gestures().Up({540, 1910});
}

}  // namespace
}  // namespace pizza
