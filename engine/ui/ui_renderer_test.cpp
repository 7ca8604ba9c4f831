#include "engine/ui/ui_renderer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/software_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/ui_test_scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/raycast_target_graphic.h"
#include "engine/ui/text.h"

namespace gb {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;
using testing::TestApp;

TEST(UiRendererTest, OverlayCanvasDrawsImagesFillsGroupsMasksAndTexts) {
  testing::ScopedFontFiles bitmapFont({});  // the glyph positions below are the bitmap font's
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* canvas = MakeCanvas();
    MakeImage("Red", canvas, {0, 0}, {200, 200}, Color::red());
    Image* bar = MakeImage("Bar", canvas, {0, 500}, {200, 100}, Color::blue());
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.5f;
    Image* faded = MakeImage("Faded", canvas, {0, -500}, {200, 100}, Color::green());
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* panel = MakeImage("Panel", canvas, {-300, 0}, {100, 100}, Color::red());
    panel->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    MakeImage("Inside", panel->gameObject(), {0, 0}, {300, 300}, Color::white());
    testing::MakeRect("Invisible", canvas, {300, 0}, {200, 200})
        ->AddComponent<RaycastTargetGraphic>();
    Text* t = testing::MakeRect("Label", canvas, {0, -800}, {400, 100})->AddComponent<Text>();
    t->text = "AB";
    t->fontSize = 100;
    t->color = Color::white();
    t->alignment = TextAnchor::MiddleCenter;
  });
  TestApp app(&scenes);
  app.Start();
  RenderTexture& screen = SoftwareRenderer::RenderScreenFrame();
  auto px = [&screen](int x, int y) { return screen.GetPixel32(x, y); };
  EXPECT_EQ(px(540, 960), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(px(700, 960), (Color32{0, 0, 0, 255}));
  // Half a bar from the left.
  EXPECT_EQ(px(460, 1460), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(px(620, 1460), (Color32{0, 0, 0, 255}));
  // Half-transparent green over black.
  Color32 g = px(540, 460);
  EXPECT_EQ(g.r, 0);
  EXPECT_NEAR(g.g, 128, 1);
  // The mask hides its own graphic and clips the child to its 100 px square.
  EXPECT_EQ(px(240, 960), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(px(240 + 80, 960), (Color32{0, 0, 0, 255}));
  // The raycast-only graphic draws nothing.
  EXPECT_EQ(px(840, 960), (Color32{0, 0, 0, 255}));
  // Two glyphs of 50 px advance, centred (490..540 and 540..590): the middle bars of A and B.
  EXPECT_EQ(px(515, 160), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(px(565, 160), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(px(470, 160), (Color32{0, 0, 0, 255}));
  auto* text = app.engine().Find("Canvas/Label")->GetComponent<Text>();
  EXPECT_EQ(text->preferredWidth(), 100);
  EXPECT_EQ(text->GetText(), "AB");
}

// A game mesh whose last triangle points past its vertices.
class StrayIndexGraphic : public Graphic {
  GB_CLASS(StrayIndexGraphic, Graphic)
 public:
  void OnPopulateMesh(VertexHelper& vh) const override {
    Graphic::OnPopulateMesh(vh);
    vh.AddTriangle(0, 1, vh.currentVertCount() + 100);
  }
};
GB_DEFINE_CLASS(StrayIndexGraphic) {}

TEST(UiRendererTest, TrianglesWithIndicesPastTheVerticesAreSkipped) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* canvas = MakeCanvas();
    testing::MakeRect("Stray", canvas, {0, 0}, {200, 200})
        ->AddComponent<StrayIndexGraphic>()
        ->color = Color::red();
  });
  TestApp app(&scenes);
  app.Start();
  RenderTexture& screen = SoftwareRenderer::RenderScreenFrame();
  // The valid part of the mesh still draws.
  EXPECT_EQ(screen.GetPixel32(540, 960), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(screen.GetPixel32(700, 960), (Color32{0, 0, 0, 255}));
}

// World canvases draw into the cameras that see their layer; a layer outside 0..31 is seen by
// none.
TEST(UiRendererTest, WorldCanvasesDrawOnlyOnLayersTheCameraSees) {
  struct Case {
    int layer;
    bool drawn;
  };
  for (Case c : {Case{0, true}, Case{8, true}, Case{40, false}}) {
    SCOPED_TRACE(c.layer);
    SceneRegistry scenes;
    scenes.Register("S", 0, [c] {
      SceneObject* cam = SceneObject::Create("Main Camera");
      cam->SetTag("MainCamera");
      cam->transform().SetPosition(Vector3(0, 0, -10));
      cam->AddComponent<Camera>()->backgroundColor = Color::black();
      SceneObject* canvas = SceneObject::Create("World");
      canvas->AddComponent<RectTransform>()->SetSizeDelta({2, 2});
      canvas->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
      Image* img = MakeImage("Square", canvas, {0, 0}, {2, 2}, Color::red());
      img->gameObject()->SetLayer(c.layer);
    });
    TestApp app(&scenes);
    app.Start();
    RenderTexture& screen = SoftwareRenderer::RenderScreenFrame();
    EXPECT_EQ(screen.GetPixel32(540, 960),
              c.drawn ? (Color32{255, 0, 0, 255}) : (Color32{0, 0, 0, 255}));
  }
}

// A game mesh builder that fails (e.g. through an empty reference).
class FailingMeshGraphic : public Graphic {
  GB_CLASS(FailingMeshGraphic, Graphic)
 public:
  void OnPopulateMesh(VertexHelper&) const override { throw std::runtime_error("mesh failed"); }
};
GB_DEFINE_CLASS(FailingMeshGraphic) {}

TEST(UiRendererTest, AGraphicWhoseMeshFailsIsLoggedAndTheOthersStillDraw) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* canvas = MakeCanvas();
    MakeImage("Red", canvas, {0, 0}, {200, 200}, Color::red());
    testing::MakeRect("Broken", canvas, {0, 0}, {400, 400})->AddComponent<FailingMeshGraphic>();
    MakeImage("Blue", canvas, {300, 0}, {100, 100}, Color::blue());
  });
  TestApp app(&scenes);
  app.Start();
  RenderTexture* screen = nullptr;
  EXPECT_NO_THROW(screen = &SoftwareRenderer::RenderScreenFrame());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetPixel32(540, 960), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(screen->GetPixel32(840, 960), (Color32{0, 0, 255, 255}));
  EXPECT_TRUE(app.engine().log().Contains("mesh failed"));
}

// A material's "_AlphaTex" multiplies each drawn pixel's alpha by its own alpha at the same uv.
TEST(UiRendererTest, TheAlphaTextureOfAGraphicsMaterialScalesItsPixelsAlpha) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    // 2 x 2 alphas, row 0 at the bottom: 0, 64 / 128, 255.
    auto mask = std::make_shared<Texture2D>(2, 2, TextureFormat::Alpha8);
    mask->LoadRawTextureData(std::vector<uint8_t>{0, 64, 128, 255});
    mask->filterMode = FilterMode::Point;
    mask->Apply();
    auto material = std::make_shared<Material>("UI/Default");
    material->SetTexture("_AlphaTex", mask);
    auto white = std::make_shared<Texture2D>(1, 1);
    white->SetPixel(0, 0, Color::white());
    white->Apply();
    SceneObject* canvas = MakeCanvas();
    auto image = [&](const char* name, Vector2 at, Rect uvRect) {
      auto* raw = testing::MakeRect(name, canvas, at, {200, 200})->AddComponent<RawImage>();
      raw->texture = white;
      raw->uvRect = uvRect;
      raw->color = Color::red();
      return raw;
    };
    // The mask in the graphic's own default material, or in a material set on it.
    image("Whole", {-300, 0}, {0, 0, 1, 1})->material()->SetTexture("_AlphaTex", mask);
    image("RightHalf", {300, 0}, {0.5f, 0, 0.5f, 1})->SetMaterial(material);  // right column
    // The material's colour tints too; a graphic without a material is drawn as before.
    auto tinted = std::make_shared<Material>("UI/Default");
    tinted->color = Color(0, 0, 1, 1);
    MakeImage("Tinted", canvas, {0, 500}, {100, 100}, Color::white())->SetMaterial(tinted);
    MakeImage("Plain", canvas, {0, -500}, {100, 100}, Color::green());
  });
  TestApp app(&scenes);
  app.Start();
  RenderTexture& screen = SoftwareRenderer::RenderScreenFrame();
  struct Probe {
    int x, y;
    Color32 expected;
  };
  const Probe probes[] = {
      // "Whole" spans 140..340 x 860..1060: one quadrant per mask texel, red over black.
      {190, 910, {0, 0, 0, 255}},
      {290, 910, {64, 0, 0, 255}},
      {190, 1010, {128, 0, 0, 255}},
      {290, 1010, {255, 0, 0, 255}},
      // "RightHalf" (740..940) samples u 0.5..1: the mask's right column across its width.
      {790, 910, {64, 0, 0, 255}},
      {890, 910, {64, 0, 0, 255}},
      {790, 1010, {255, 0, 0, 255}},
      {540, 1460, {0, 0, 255, 255}},
      {540, 460, {0, 255, 0, 255}},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(screen.GetPixel32(p.x, p.y), p.expected) << p.x << ", " << p.y;
  // A graphic's own default material, made on first use, changes nothing.
  auto* plain = app.engine().Find("Plain")->GetComponent<Image>();
  EXPECT_EQ(plain->material()->shaderName(), "UI/Default");
  EXPECT_EQ(SoftwareRenderer::RenderScreenFrame().GetPixel32(540, 460), (Color32{0, 255, 0, 255}));
}

}  // namespace
}  // namespace gb
