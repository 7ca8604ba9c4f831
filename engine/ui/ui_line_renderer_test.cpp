#include "engine/ui/ui_line_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/render_texture.h"
#include "engine/render/software_renderer.h"
#include "engine/testing/ui_test_scene.h"

namespace gb {
namespace {

using testing::TestApp;

TEST(UILineRendererTest, DrawsItsPointsFromItsRectanglesCornerAndRedrawsWhenSet) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* canvas = testing::MakeCanvas();
    // A rectangle of no size at the centre (540, 960): points start at its pivot.
    auto* stroke =
        testing::MakeRect("Stroke", canvas, {0, 0}, {0, 0})->AddComponent<UILineRenderer>();
    stroke->color = Color::red();
    stroke->lineThickness = 10;
    stroke->points = {{0, 0}, {200, 0}, {200, 100}};
    // A 100 x 100 rectangle centred at (540, 460): points start at its corner (490, 410).
    auto* mid =
        testing::MakeRect("Mid", canvas, {0, -500}, {100, 100})->AddComponent<UILineRenderer>();
    mid->color = Color::green();
    mid->lineThickness = 4;
    mid->points = {{0, 50}, {100, 50}};
  });
  TestApp app(&scenes);
  app.Start();
  auto px = [](int x, int y) { return SoftwareRenderer::RenderScreenFrame().GetPixel32(x, y); };
  const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255};
  struct Probe {
    const char* what;
    int x, y;
    Color32 expected;
  };
  const Probe probes[] = {
      {"first segment", 640, 960, red},
      {"its lower edge (y 955)", 640, 955, red},
      {"below it", 640, 954, black},
      {"above it", 640, 965, black},
      {"before its start", 538, 960, black},
      {"second segment (x 735..745)", 740, 1010, red},
      {"right of it", 745, 1010, black},
      {"past its end", 740, 1061, black},
      {"bevel of the bend", 741, 957, red},
      {"outside the bevel", 744, 955, black},
      {"second line, across its rectangle", 500, 460, green},
      {"second line, 2 up", 500, 461, green},
      {"second line, 3 up", 500, 462, black},
      {"left of its rectangle", 488, 460, black},
  };
  for (const Probe& p : probes) EXPECT_EQ(px(p.x, p.y), p.expected) << p.what;

  // New points: the old line is gone, the new one drawn.
  auto* stroke = app.engine().Find("Stroke")->GetComponent<UILineRenderer>();
  stroke->SetPoints({{0, 0}, {0, 200}});
  EXPECT_EQ(px(640, 960), black);
  EXPECT_EQ(px(540, 1100), red);
  EXPECT_EQ(px(546, 1100), black);
  // One point, or all points the same, draw nothing.
  stroke->SetPoints({{0, 0}, {0, 0}});
  EXPECT_EQ(px(540, 960), black);
}

}  // namespace
}  // namespace gb
