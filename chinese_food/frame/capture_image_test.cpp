/*
 * Tests the capture by rendering a small red mark that only the second camera sees and looking for
 * it in the resulting pictures. CaptureWorld builds the two cameras, the capture canvas with its
 * frame, and the preview; each test then triggers a capture and runs the app just past the
 * coroutine's wait. Size, placement, clamping and the call to the host are covered.
 */
#include "chinese_food/frame/capture_image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "chinese_food/frame/game_data.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/scenes/sound_manager_object.h"
#include "chinese_food/testing/tool_world.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

using namespace gb;

namespace wok {

using namespace wok::testing;

namespace {

constexpr int kCaptureLayer = 8;
// Used both to place the mark and to work out where it should appear, so the two cannot drift
// apart.
constexpr Vector3 kMark{1, 1, 0};  // a red square on the capture layer

// The scene is built only in Open, so that each test can choose the canvas scale, the frame offset
// and the screen size first.
struct CaptureWorld {
  ToolWorld w;
  Ref<CaptureImage> capture;

  void Open(float scaleFactor = 1, float offsetY = 0, int screenW = 1080, int screenH = 1920) {
    w.Open([this, scaleFactor, offsetY, screenW, screenH] {
      Screen::SetResolution(screenW, screenH);
      BuildSoundManagerObject();
      SceneObject* cam = SceneObject::Find("Main Camera");
      // The main camera sees all but the capture layer and the second camera nothing else, so the
      // mark can only come from the second.
      cam->GetComponent<Camera>()->cullingMask = ~(1 << kCaptureLayer);
      capture = cam->AddComponent<CaptureImage>();
      SceneObject* cam2 = SceneObject::Create("CaptureCamera");
      cam2->transform().SetPosition(Vector3(0, 0, -10));
      auto* c2 = cam2->AddComponent<Camera>();
      c2->cullingMask = 1 << kCaptureLayer;
      // The blue background fails the Red check, so an empty part of the view cannot pass for the
      // mark.
      c2->backgroundColor = Color(0, 0, 1, 1);
      c2->depth = -1;
      // The camera, like the canvas below, starts switched off, so the tests can show that a
      // capture turns it on.
      cam2->SetActive(false);
      capture->camera2 = c2;
      SceneObject* layer = SceneObject::Create("Canvas2");
      layer->AddComponent<RectTransform>();
      auto* canvas = layer->AddComponent<Canvas>();
      canvas->scaleFactor = scaleFactor;
      capture->canvas2 = canvas;
      SceneObject* frame = SceneObject::Create("SC_ImageRect", layer);
      auto* rt = frame->AddComponent<RectTransform>();
      // This size matters for the message picture only; the meal picture takes just the vertical
      // offset from the frame.
      rt->SetSizeDelta(Vector2(400, 300));
      rt->SetAnchoredPosition(Vector2(0, offsetY));
      capture->SC_ImageRect = rt;
      layer->SetActive(false);
      SceneObject* mark = ToolsFixture::Point("Mark", nullptr, kMark);
      mark->SetLayer(kCaptureLayer);
      // Twenty pixels at 100 per unit make a mark 0.2 units wide: big enough to allow for
      // rounding, small enough to pin down the position.
      mark->AddComponent<SpriteRenderer>()->sprite =
          PlaceholderArt::SolidSprite(20, 20, Color::red(), 100);
      SceneObject* preview = SceneObject::Create("Preview");
      capture->savedImg = preview->AddComponent<RawImage>();
    });
  }
  // Where the mark's centre lands in a picture cut at (x0, y0) of the capture camera's view.
  Vector2 MarkIn(float x0, float y0) {
    Vector3 s = capture->camera2->WorldToScreenPoint(kMark);
    // Cut corners can fall on half pixels. Rounding 58.5 down to 58 names the whole pixel that the
    // picture's first column is expected to come from.
    return {s.x - std::floor(x0), s.y - std::floor(y0)};
  }
  // The margins leave room for small colour changes in rendering.
  static bool Red(Color c) { return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f; }
};

TEST(CaptureImage, TheMealPictureIsThe963By939CentreOfTheCaptureCamerasView) {
  // x0 and y0 are the expected lower left corner of the cut in the camera's view, given as numbers
  // so that the test does not repeat the formula it checks.
  struct Case {
    int w, h;
    float scale, offset;
    float x0, y0;
  };
  // The corners are half of what the view leaves over: (1080 - 963) / 2 = 58.5 and (1920 - 939) /
  // 2 = 490.5, or 478.5 and 70.5 for the wide screen. The last case adds 2 x 50 = 100 to the
  // height.
  for (Case c : {Case{1080, 1920, 1, 0, 58.5f, 490.5f}, Case{1920, 1080, 1, 0, 478.5f, 70.5f},
                 Case{1080, 1920, 2, 50, 58.5f, 590.5f}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " offset " +
                 std::to_string(c.offset) + " at scale " + std::to_string(c.scale));
    CaptureWorld cw;
    cw.Open(c.scale, c.offset, c.w, c.h);
    cw.capture->ScreenshotMeal();
    EXPECT_TRUE(cw.capture->camera2->gameObject()->activeSelf());
    EXPECT_TRUE(cw.capture->canvas2->gameObject()->activeSelf());
    // The coroutine is still in its 0.1 s wait, so there must be no sprite yet; the run of 0.12 s
    // below takes it past the wait.
    EXPECT_FALSE(GameData::FinishedMealSprite.get());
    cw.w.Run(0.12f);
    auto sprite = GameData::FinishedMealSprite.get();
    ASSERT_TRUE(sprite);
    auto tex = sprite->texture();
    EXPECT_EQ(tex->width(), 963);
    EXPECT_EQ(tex->height(), 939);
    EXPECT_EQ(sprite->normalizedPivot(), Vector2(0, 0));
    EXPECT_EQ(tex->format(), TextureFormat::ARGB32);
    Vector2 m = cw.MarkIn(c.x0, c.y0);
    EXPECT_TRUE(CaptureWorld::Red(tex->GetPixel(static_cast<int>(m.x), static_cast<int>(m.y))));
    // Thirty pixels to the right lies beyond the mark, which rules out a picture that is red all
    // over.
    EXPECT_FALSE(
        CaptureWorld::Red(tex->GetPixel(static_cast<int>(m.x) + 30, static_cast<int>(m.y))));
    EXPECT_EQ(cw.capture->savedImg->texture.get(), tex.get());
    EXPECT_TRUE(cw.capture->camera2->gameObject()->activeSelf());  // stays on
    EXPECT_EQ(cw.capture->camera2->targetTexture, nullptr);
  }
}

TEST(CaptureImage, ASecondMealPictureReplacesTheFirstAndCanBeWrittenAsPng) {
  CaptureWorld cw;
  cw.Open();
  cw.capture->ScreenshotMeal();
  cw.w.Run(0.12f);
  auto first = GameData::FinishedMealSprite.get();
  cw.capture->ScreenshotMeal();
  cw.w.Run(0.12f);
  ASSERT_TRUE(GameData::FinishedMealSprite.get());
  EXPECT_NE(GameData::FinishedMealSprite.get(), first);
  std::string path = cw.w.app->dataDir() + "/meal.png";
  ASSERT_TRUE(WriteTexturePng(*GameData::FinishedMealSprite.get()->texture(), path));
  // The limit only rules out an empty or cut-off file; the picture's content is not compared.
  EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST(CaptureImage, TheMessagePictureTakesItsSizeFromTheFrame) {
  CaptureWorld cw;
  cw.Open(1.2f, 0);
  // With the canvas scale of 1.2, the 400 x 300 frame comes to 400 x 1.2 x 1.5 = 720 by 300 x 1.2
  // x 1.5 = 540.
  cw.capture->SC_ImageRect->transform().localScale = Vector3(1.5f, 1.5f, 1);
  cw.capture->ScreenshotFortuneCookiesMessage();
  cw.w.Run(0.12f);
  auto sprite = GameData::FortuneMessageSprite.get();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture()->width(), 720);
  EXPECT_EQ(sprite->texture()->height(), 540);
  // The message has its own slot in GameData and must leave the meal's alone.
  EXPECT_FALSE(GameData::FinishedMealSprite.get());
}

TEST(CaptureImage, ACutLargerThanTheViewIsClampedAndLogged) {
  CaptureWorld cw;
  // This view is smaller than the 963 x 939 picture both ways, so all four sides are clamped.
  cw.Open(1, 0, 900, 800);
  cw.capture->ScreenshotMeal();
  cw.w.Run(0.12f);
  auto sprite = GameData::FinishedMealSprite.get();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture()->width(), 963);
  EXPECT_TRUE(cw.w.app->Logged("is clamped to the 900 x 800 render target"));
  // The view lies inside the picture where it belongs: the mark still shows.
  Vector2 m = cw.MarkIn((900 - 963) * 0.5f, (800 - 939) * 0.5f);
  // The cut starts at (-31.5, -69.5). MarkIn rounds that down and adds 32 and 70, while Capture
  // pastes at 31 and 69, so the pixel read is one or two off the mark's centre, which its size
  // allows.
  EXPECT_TRUE(CaptureWorld::Red(sprite->texture()->GetPixel(static_cast<int>(std::ceil(m.x)),
                                                            static_cast<int>(std::ceil(m.y)))));
}

TEST(CaptureImage, TheSaveButtonRendersTheWholeViewAndAsksTheHost) {
  CaptureWorld cw;
  cw.Open();
  // Saving does not switch the camera on by itself as the other captures do, so the test does it
  // first.
  cw.capture->camera2->gameObject()->SetActive(true);
  cw.capture->btnSaveCick();
  ASSERT_TRUE(cw.capture->_Texture);
  // The full screen size shows that neither the meal cut nor the frame has a say in the gallery
  // picture.
  EXPECT_EQ(cw.capture->_Texture->width(), 1080);
  EXPECT_EQ(cw.capture->_Texture->height(), 1920);
  EXPECT_EQ(cw.w.app->host().CountCalls("checkPermissionAndRun"), 1);
  EXPECT_TRUE(SoundManager_wok::Instance()->Source("CameraSound")->isPlaying());
}

}  // namespace

}  // namespace wok
