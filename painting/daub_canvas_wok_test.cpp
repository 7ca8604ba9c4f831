#include "painting/daub_canvas_wok.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/kit/scene_kit.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "painting/paint_demo_controller_wok.h"
#include "painting/paint_undo_manager_wok.h"
#include "painting/testing/bare_canvas.h"
#include "painting/testing/demo_app.h"

namespace DaubCanvas {
namespace {

TEST(PaintDemoSceneTest, TheScreenStartsWithThePictureOnTheCanvas) {
  testing::DemoApp d;
  DaubCanvas_wok& c = d.canvas();
  EXPECT_EQ(c.texWidth, 1024);
  EXPECT_TRUE(c.drawEnabled);
  EXPECT_TRUE(c.undoEnabled);
  EXPECT_EQ(d.Shown(10, 10), gb::Color32(255, 255, 255, 255));
  EXPECT_EQ(d.Shown(256, 400), gb::Color32(0, 0, 0, 255));
  d.Press("SetUpBitmapBrushType1");
  d.Dab(500, 500);
  EXPECT_EQ(d.Shown(500, 500), gb::Color32(0, 0, 255, 255));
  EXPECT_EQ(d.undo().stepCount(), 1);
}

// What the buttons leave the canvas in, pressed as a player does.
TEST(PaintDemoSceneTest, ThePresetsLeaveTheCanvasInTheirModes) {
  testing::DemoApp d;
  DaubCanvas_wok& c = d.canvas();
  PaintDemoController_wok& demo = d.demo();

  // The lock toggle twice: everything off again, the mask image kept.
  ASSERT_TRUE(d.Press("ToogleLockMask"));
  EXPECT_TRUE(demo.lockMode);
  EXPECT_TRUE(c.useLockArea && c.useMaskLayerOnly && c.useThreshold);
  ASSERT_EQ(c.maskPixels.size(), 1024u * 1024u * 4u);
  std::vector<uint8_t> mask = c.maskPixels;
  ASSERT_TRUE(d.Press("ToogleLockMask"));
  EXPECT_FALSE(demo.lockMode);
  EXPECT_FALSE(c.useLockArea || c.useMaskLayerOnly || c.useThreshold);
  EXPECT_EQ(c.maskPixels, mask);

  // The fill: blue, no lock area, no threshold, black spared, the mask-only flag left alone.
  for (bool maskOnly : {false, true}) {
    c.useMaskLayerOnly = maskOnly;
    c.useLockArea = c.useThreshold = c.canDrawOnBlack = true;
    ASSERT_TRUE(d.Press("SetUppFlooodFillBrush"));
    EXPECT_EQ(c.drawMode, DrawMode::FloodFill);
    EXPECT_EQ(c.paintColor, gb::Color32(0, 0, 255, 255));
    EXPECT_FALSE(c.useLockArea || c.useThreshold || c.canDrawOnBlack);
    EXPECT_EQ(c.useMaskLayerOnly, maskOnly);
    EXPECT_TRUE(c.drawEnabled);
  }

  // The pattern rectangle preset: size 32, 32 wide and 128 tall, in pattern discs; its gray is
  // not taken, as a pattern brings its own colours.
  ASSERT_TRUE(d.Press("SetUpVectorBrushType2"));
  EXPECT_EQ(c.drawMode, DrawMode::Default);
  EXPECT_EQ(c.brushMode, BrushProperties::Pattern);
  EXPECT_EQ(c.brushSize, 32);
  EXPECT_EQ(c.customBrushWidth, 32);
  EXPECT_EQ(c.customBrushHeight, 128);
  EXPECT_EQ(c.paintColor, gb::Color32(0, 0, 255, 255));

  ASSERT_TRUE(d.Press("SetUpVectorBrushType"));
  EXPECT_EQ(c.paintColor, gb::Color32(255, 0, 0, 255));
  EXPECT_EQ(c.brushMode, BrushProperties::Default);
  EXPECT_EQ(c.customBrushWidth, 128);
  EXPECT_EQ(c.customBrushHeight, 32);

  // Multi-touch flips and always joins strokes.
  c.connectBrushStokes = false;
  ASSERT_TRUE(d.Press("ToogleMultitouch"));
  EXPECT_TRUE(c.multitouchEnabled && c.connectBrushStokes);
  ASSERT_TRUE(d.Press("ToogleMultitouch"));
  EXPECT_FALSE(c.multitouchEnabled);
}

// A canvas that builds its own quad from a UI rectangle on a camera canvas, set up in the order
// the fortune message uses: a player's tap lands on the texel under it, only inside the lock area.
void BuildPaperScene() {
  gb::SceneObject* camera = gb::kit::MainCamera();
  camera->transform().SetPosition({540, 960, -10});
  camera->GetComponent<gb::Camera>()->orthographicSize = 960;
  gb::SceneObject* root = gb::kit::ScreenCanvas();
  auto* ui = root->GetComponent<gb::Canvas>();
  ui->renderMode = gb::RenderMode::ScreenSpaceCamera;
  ui->worldCamera = camera->GetComponent<gb::Camera>();
  // 1024 wide and tall, its lower left corner on the screen point (28, 448).
  gb::SceneObject* paper = gb::kit::UIRect("PaintCanvas", root, {0, 0}, {1024, 1024});
  paper->AddComponent<gb::MeshFilter>();
  paper->AddComponent<gb::MeshRenderer>()->SetSharedMaterial(
      std::make_shared<gb::Material>("CanvasWithMask"));
  paper->AddComponent<gb::RawImage>();
  auto* canvas = paper->AddComponent<DaubCanvas_wok>();
  canvas->createCanvasMesh = true;
  canvas->paintLayerMask = ~0;
}

TEST(DaubCanvasTest, ACanvasBuildsItsQuadFromItsUiRectangle) {
  gb::SceneRegistry scenes;
  scenes.Register("Paper", 0, &BuildPaperScene);
  gb::testing::TestApp app(&scenes);
  app.Start();
  gb::SceneObject* paper = app.engine().Find("PaintCanvas");
  auto& c = *paper->GetComponent<DaubCanvas_wok>();
  auto surface = std::make_shared<gb::Texture2D>(1024, 1024);
  surface->SetPixels32(std::vector<gb::Color32>(1024 * 1024, {255, 255, 255, 0}));
  surface->Apply();
  // A mask open over the texels 64..959 x 192..831.
  std::vector<gb::Color32> open(1024 * 1024, {0, 0, 0, 255});
  for (int y = 192; y <= 831; ++y)
    for (int x = 64; x <= 959; ++x) open[x + y * 1024] = {0, 0, 0, 0};
  auto mask = std::make_shared<gb::Texture2D>(1024, 1024);
  mask->SetPixels32(open);
  mask->Apply();
  auto ink = std::make_shared<gb::Texture2D>(4, 4);
  ink->SetPixels32(std::vector<gb::Color32>(16, {255, 255, 255, 255}));
  ink->Apply();

  c.SetDrawingTexture(surface);
  c.InitializeEverything();
  c.SetDrawingTexture(surface);
  c.SetBitmapBrush(ink, BrushProperties::Default, false, true, gb::Color::black(), true, false,
                   nullptr);
  c.maskTex = mask;
  c.SetDrawingMask(mask);
  c.SetMaskTextureMode();
  c.CreateAreaLockMask(512, 512);
  c.drawEnabled = true;
  ASSERT_NE(paper->GetComponent<gb::MeshCollider>(), nullptr);
  EXPECT_FALSE(paper->GetComponent<gb::MeshRenderer>()->enabled());
  EXPECT_EQ(paper->GetComponent<gb::RawImage>()->texture, c.tex);

  auto screen = [](int x, int y) { return gb::Vector2(28 + x + 0.5f, 448 + y + 0.5f); };
  auto at = [&c](int x, int y) { return testing::TexelOf(c.pixels, 1024, x, y); };
  app.gestures().Tap(screen(600, 500));
  EXPECT_EQ(c.pixelUV, gb::Vector2(600.5f, 500.5f));
  EXPECT_EQ(at(600, 500), gb::Color32(0, 0, 0, 255));
  EXPECT_EQ(at(600, 505), gb::Color32(0, 0, 0, 0));
  // A stroke that begins on the frame around the paper stays on the frame.
  gb::Gestures g = app.gestures();
  g.Down(screen(40, 300));
  g.MoveAlong(screen(40, 300), screen(100, 300), 6);
  g.Up(screen(100, 300));
  EXPECT_EQ(at(40, 300), gb::Color32(0, 0, 0, 255));
  EXPECT_EQ(at(60, 300), gb::Color32(0, 0, 0, 255));
  EXPECT_EQ(at(70, 300), gb::Color32(0, 0, 0, 0));
  EXPECT_EQ(at(100, 300), gb::Color32(0, 0, 0, 0));
}

}  // namespace
}  // namespace DaubCanvas
