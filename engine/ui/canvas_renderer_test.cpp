#include "engine/ui/canvas_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/render_texture.h"
#include "engine/render/software_renderer.h"
#include "engine/testing/ui_test_scene.h"
#include "engine/ui/canvas_group.h"

namespace gb {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;

// White pictures over the black screen: the drawn grey is the alpha they are drawn with.
TEST(CanvasRendererTest, ItsAlphaFadesItsOwnElementOnlyOnTopOfColourAndGroups) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* canvas = MakeCanvas();
    Image* faded = MakeImage("Faded", canvas, {-300, 0}, {200, 200});
    faded->gameObject()->AddComponent<CanvasRenderer>()->SetAlpha(0.5f);
    // The child is not faded by its parent's canvas renderer.
    MakeImage("Child", faded->gameObject(), {0, 300}, {100, 100});
    Image* grouped = MakeImage("Grouped", canvas, {0, 0}, {200, 200});
    grouped->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    grouped->gameObject()->AddComponent<CanvasRenderer>()->SetAlpha(0.5f);
    MakeImage("Plain", canvas, {300, 0}, {200, 200})->gameObject()->AddComponent<CanvasRenderer>();
  });
  testing::TestApp app(&scenes);
  app.Start();
  auto grey = [](int x, int y) {
    return static_cast<int>(SoftwareRenderer::RenderScreenFrame().GetPixel32(x, y).r);
  };
  EXPECT_EQ(grey(240, 960), 128);
  EXPECT_EQ(grey(240, 1260), 255);
  EXPECT_EQ(grey(540, 960), 64);   // group 0.5 x renderer 0.5
  EXPECT_EQ(grey(840, 960), 255);  // a canvas renderer starts at 1

  auto* r = app.engine().Find("Canvas/Faded")->GetComponent<CanvasRenderer>();
  r->SetAlpha(0);
  EXPECT_EQ(grey(240, 960), 0);
  EXPECT_EQ(r->GetAlpha(), 0);
  // Kept as set, drawn clamped.
  r->SetAlpha(3);
  EXPECT_EQ(r->GetAlpha(), 3);
  EXPECT_EQ(grey(240, 960), 255);
  EXPECT_FLOAT_EQ(app.engine().Find("Canvas/Grouped")->GetComponent<Image>()->EffectiveAlpha(),
                  0.25f);
}

}  // namespace
}  // namespace gb
