/*
 * Checks whole frames, regions of frames, single camera renders and saved screenshots by reading
 * back pixels. Each test starts from a scene with one camera and a red sprite at its centre, then
 * adds cameras or passes and compares colours at chosen pixels. Passes go through AddPass, so that
 * TearDown can remove them again.
 */
#include "engine/render/software_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_pass_registry.h"
#include "engine/render/render_texture.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// A 100 x 200 screen; the main camera sees 1 x 2 units (100 pixels a unit).
struct RenderScreenTest : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<testing::TestApp> app;
  std::vector<int> passes;

  void SetUp() override {
    scenes.Register("Screen", 0, [] {
      auto* cam = SceneObject::Create("Main Camera");
      cam->SetTag("MainCamera");
      cam->transform().SetPosition({0, 0, -10});
      auto* c = cam->AddComponent<Camera>();
      c->orthographicSize = 1;
      // Alpha 0 lets the tests tell a screen frame, which is made opaque, from a camera target,
      // which keeps its alpha.
      c->backgroundColor = Color(Color32{10, 20, 30, 0});
      auto* s = SceneObject::Create("Red");
      s->AddComponent<SpriteRenderer>()->sprite = PlaceholderArt::SolidSprite(20, 20, Color::red());
    });
    app = std::make_unique<testing::TestApp>(&scenes);
    app->engine().SetScreenSize(100, 200);
    app->Start();
  }
  void TearDown() override {
    // The pass lambdas capture locals of the test by reference, so none may stay registered after
    // it ends.
    for (int id : passes) RenderPassRegistry::Remove(id);
  }
  int AddPass(int order, RenderPassRegistry::Pass pass) {
    int id = RenderPassRegistry::Add(order, std::move(pass));
    passes.push_back(id);
    return id;
  }
};

TEST_F(RenderScreenTest, TheFrameIsTheScreenCamerasByDepthThenTheScreenPassesOpaque) {
  std::vector<std::string> calls;
  // Added before the pass of order 5, to show that the order number decides and not the time of
  // adding.
  AddPass(10, [&](Camera* cam, Painter& p) {
    calls.push_back(cam ? "late " + cam->name() : "late screen");
    if (!cam) p.FillRect(Rect(0, 0, 10, 10), Color::green());
  });
  AddPass(5, [&](Camera* cam, Painter&) {
    calls.push_back(cam ? "early " + cam->name() : "early screen");
  });
  // A second screen camera drawn later (higher depth) over the left half only, and one that
  // renders into a texture (not part of the frame).
  auto* side = SceneObject::Create("Side");
  side->transform().SetPosition({0, 0, -10});
  auto* sideCam = side->AddComponent<Camera>();
  sideCam->depth = 5;
  // The viewport is columns 0 to 49, so column 20 shows this camera while 55 and 90 still show the
  // main one.
  sideCam->rect = Rect(0, 0, 0.5f, 1);
  sideCam->backgroundColor = Color::blue();
  auto* off = SceneObject::Create("Offscreen");
  auto* offCam = off->AddComponent<Camera>();
  offCam->targetTexture = std::make_shared<RenderTexture>(8, 8);
  // With the highest depth and a white background, this camera would hide the others if it were
  // drawn into the frame.
  offCam->depth = 10;
  offCam->backgroundColor = Color::white();

  RenderTexture& frame = SoftwareRenderer::RenderScreenFrame();
  ASSERT_EQ(frame.width(), 100);
  ASSERT_EQ(frame.height(), 200);
  EXPECT_EQ(calls, (std::vector<std::string>{"early Main Camera", "late Main Camera", "early Side",
                                             "late Side", "early screen", "late screen"}));
  EXPECT_EQ(frame.GetPixel32(90, 190), (Color32{10, 20, 30, 255}));  // main camera, opaque
  EXPECT_EQ(frame.GetPixel32(55, 100), kRed);                        // the sprite
  EXPECT_EQ(frame.GetPixel32(20, 190), (Color32{0, 0, 255, 255}));   // side camera
  EXPECT_EQ(frame.GetPixel32(5, 5), kGreen);                         // screen pass
  // Still transparent, as the constructor left it.
  EXPECT_EQ(offCam->targetTexture->GetPixel32(0, 0), Color32{});     // not rendered

  // Without any camera the frame is black, with the screen passes on top.
  app->engine().Find("Main Camera")->SetActive(false);
  side->SetActive(false);
  // The offscreen camera is still active, but its target texture keeps it out, so no screen camera
  // is left.
  RenderTexture& empty = SoftwareRenderer::RenderScreenFrame();
  EXPECT_EQ(empty.GetPixel32(50, 100), kBlack);
  EXPECT_EQ(empty.GetPixel32(5, 5), kGreen);
}

// A region of the frame gets the pixels a whole frame has there; the rest keeps what it held.
TEST_F(RenderScreenTest, ARegionOfTheFrameIsDrawnAsTheWholeFrameDrawsIt) {
  // Half transparent, so a pixel painted twice or over a wrong background would come out different
  // from the whole frame.
  AddPass(10, [&](Camera* cam, Painter& p) {
    if (!cam) p.FillRect(Rect(0, 0, 30, 30), Color(0, 1, 0, 0.5f));
  });
  auto* side = SceneObject::Create("Side");
  side->transform().SetPosition({0.2f, 0, -10});
  auto* sideCam = side->AddComponent<Camera>();
  sideCam->depth = 5;
  sideCam->rect = Rect(0, 0, 0.5f, 1);
  sideCam->backgroundColor = Color::blue();
  // The odd alpha shows that the step which makes the frame opaque leaves pixels outside the
  // region alone too.
  const Color32 kMark{200, 0, 200, 7};
  // A single pixel, a box across the side camera's edge at column 50, one that hangs over the left
  // and top edges, and the whole target.
  const Rect regions[] = {Rect(55, 100, 1, 1), Rect(35, 80, 30, 40), Rect(-10, 150, 40, 100),
                          Rect(0, 0, 100, 200)};
  for (bool mainCamera : {true, false}) {
    // Without the main camera the side camera covers only the left half: black on the right.
    app->engine().Find("Main Camera")->SetActive(mainCamera);
    RenderTexture whole(100, 200);
    SoftwareRenderer::RenderScreen(whole);
    EXPECT_EQ(whole.GetPixel32(90, 100), mainCamera ? (Color32{10, 20, 30, 255}) : kBlack);
    EXPECT_EQ(whole.GetPixel32(10, 190), (Color32{0, 0, 255, 255}));
    for (const Rect& region : regions) {
      SCOPED_TRACE(::testing::Message() << mainCamera << " " << region.x << "," << region.y);
      RenderTexture part(100, 200);
      std::fill(part.pixels(), part.pixels() + 100 * 200, kMark);
      SoftwareRenderer::RenderScreen(part, &region);
      int wrong = 0, inside = 0;
      for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 100; ++x) {
          // A pixel belongs to the region by its centre: (55, 100) has its centre at (55.5,
          // 100.5), so the first region holds that pixel alone.
          bool in = region.Contains(Vector2(x + 0.5f, y + 0.5f));
          inside += in;
          Color32 want = in ? whole.GetPixel32(x, y) : kMark;
          wrong += part.GetPixel32(x, y) == want ? 0 : 1;
        }
      // Without this, a region that matched no pixel would prove nothing about the drawing inside
      // it.
      EXPECT_GT(inside, 0);
      EXPECT_EQ(wrong, 0);
    }
  }
}

TEST_F(RenderScreenTest, ACameraRenderRunsItsPassesIntoItsTarget) {
  Camera* cam = Camera::main();
  // Half the screen's size with the same shape, so a unit is 50 pixels and the world origin falls
  // on (25, 50).
  cam->targetTexture = RenderTexture::GetTemporary(50, 100);
  Camera* seen = nullptr;
  AddPass(0, [&](Camera* c, Painter& p) {
    seen = c;
    EXPECT_EQ(p.width(), 50);
    p.FillRect(Rect(0, 0, 1, 1), Color::green());
  });
  cam->Render();
  EXPECT_EQ(seen, cam);
  EXPECT_EQ(cam->targetTexture->GetPixel32(0, 0), kGreen);
  EXPECT_EQ(cam->targetTexture->GetPixel32(25, 50), kRed);
  // The target keeps the background's alpha.
  EXPECT_EQ(cam->targetTexture->GetPixel32(49, 99), (Color32{10, 20, 30, 0}));
  // Released before the camera lets go of it, because the pool finds its entry by comparing
  // pointers.
  RenderTexture::ReleaseTemporary(cam->targetTexture);
  cam->targetTexture = nullptr;
}

TEST_F(RenderScreenTest, SaveScreenshotWritesTheFrame) {
  std::string dir = testing::MakeTempDir("shot");
  std::string path = dir + "/frame.png";
  std::string error;
  ASSERT_TRUE(SaveScreenshot(path, &error)) << error;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  // Reading the file back checks the stored picture and not just the return value.
  ASSERT_TRUE(ReadPng(path, w, h, rgba, &error)) << error;
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 200);
  auto at = [&](int x, int y) {
    // Four bytes a pixel, row after row: (50, 100) starts at byte (100 * 100 + 50) * 4 = 40200.
    const uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
    return Color32{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(at(50, 100), kRed);
  EXPECT_EQ(at(0, 0), (Color32{10, 20, 30, 255}));
  // The folder "missing" was never made, so the file cannot be opened and the error text must be
  // filled in.
  EXPECT_FALSE(SaveScreenshot(dir + "/missing/frame.png", &error));
  EXPECT_FALSE(error.empty());
  std::filesystem::remove_all(dir);
}

TEST_F(RenderScreenTest, ScreenPointsOfWorldObjectsComeFromTheMainCamera) {
  SceneObject* red = app->engine().Find("Red");
  red->transform().SetPosition({0.25f, -0.5f, 0});
  Vector2 at;
  ASSERT_TRUE(app->engine().ScreenPointOf(*red, at));
  // The origin is at pixel (50, 100) and a unit is 100 pixels: 50 + 0.25 * 100 = 75 and 100 - 0.5
  // * 100 = 50.
  EXPECT_NEAR(at.x, 75, 1e-3);
  EXPECT_NEAR(at.y, 50, 1e-3);
  // An object without a renderer has a screen point too, taken from its position: (-0.5, 1) is the
  // top left corner of the view.
  auto* plain = SceneObject::Create("Plain");
  plain->transform().SetPosition({-0.5f, 1, 0});
  ASSERT_TRUE(app->engine().ScreenPointOf(*plain, at));
  EXPECT_NEAR(at.x, 0, 1e-3);
  EXPECT_NEAR(at.y, 200, 1e-3);
  app->engine().Find("Main Camera")->SetActive(false);
  // With the main camera inactive there is no view to project through, so the call reports
  // failure.
  EXPECT_FALSE(app->engine().ScreenPointOf(*plain, at));
}

}  // namespace
}  // namespace gb
