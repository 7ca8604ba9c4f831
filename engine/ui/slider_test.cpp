/*
 * Runs the slider in a test scene: values written to it must come back clamped, reach the listener
 * only when they change, and move the red fill over the blue bar. Both tests build the bar with
 * BuildBar and find it by name once the app has started.
 */
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/render_texture.h"
#include "engine/render/software_renderer.h"
#include "engine/testing/ui_test_scene.h"

namespace gb {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;
using testing::TestApp;

// A bar 400 wide at the screen's centre with a red fill.
Slider* BuildBar() {
  SceneObject* canvas = MakeCanvas();
  Image* back = MakeImage("Bar", canvas, {0, 0}, {400, 100}, Color::blue());
  Slider* s = back->gameObject()->AddComponent<Slider>();
  Image* fill = MakeImage("Fill", back->gameObject(), {0, 0}, {0, 0}, Color::red());
  fill->GetComponent<RectTransform>()->Stretch();
  s->fillRect = fill->GetComponent<RectTransform>();
  return s;
}

TEST(UiSliderTest, EveryWriteIsClampedAndTheFillShowsTheValue) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] { BuildBar(); });
  TestApp app(&scenes);
  app.Start();
  Slider* s = app.engine().Find("Bar")->GetComponent<Slider>();
  std::vector<float> seen;
  s->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
  EXPECT_TRUE(s->interactable);
  struct Case {
    float write, stored;
  };
  // Each stored value differs from the one before it (0, 0.25, 1, 0, 0.5), so each write notifies
  // once, and the listener gets the clamped value: 1 for 2.
  for (Case c : {Case{0.25f, 0.25f}, Case{2, 1}, Case{-1, 0}, Case{0.5f, 0.5f}}) {
    s->SetValue(c.write);
    EXPECT_EQ(s->value(), c.stored) << c.write;
  }
  s->SetValue(0.5f);  // unchanged: no call
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 1, 0, 0.5f}));
  // Half of the bar from its left edge is red, the rest blue.
  app.Frames(1);
  RenderTexture& screen = SoftwareRenderer::RenderScreenFrame();
  // The bar covers x 340 to 740 on the screen, so at 0.5 the fill ends at 540: 360 is red and 720
  // blue.
  EXPECT_EQ(screen.GetPixel32(360, 960), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(screen.GetPixel32(720, 960), (Color32{0, 0, 255, 255}));

  // Another range: the value is kept inside it at once.
  s->SetMaxValue(0.2f);
  EXPECT_EQ(s->value(), 0.2f);
  EXPECT_EQ(s->normalizedValue(), 1);
}

TEST(UiSliderTest, SinglePrecisionStepsReachTheEndAtTheExpectedStep) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] { BuildBar(); });
  TestApp app(&scenes);
  app.Start();
  Slider* s = app.engine().Find("Bar")->GetComponent<Slider>();
  struct Case {
    float step;
    int stepsToFull;
  };
  // 500 steps of 0.002 would make exactly 1, but rounding leaves the float sum just short of it,
  // so one more step is needed, which the clamp cuts to 1.
  for (Case c : {Case{0.002f, 501}, Case{0.005f, 201}}) {
    s->SetValue(0);
    int n = 0;
    while (s->value() < 1) {
      s->SetValue(s->value() + c.step);
      ++n;
    }
    EXPECT_EQ(n, c.stepsToFull) << c.step;
  }
}

}  // namespace
}  // namespace gb
