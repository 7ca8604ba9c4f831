#include "engine/render/render_texture.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/graphics.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

struct RenderTextureTest : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<testing::TestApp> app;
  void SetUp() override {
    scenes.Register("Empty", 0, [] {});
    app = std::make_unique<testing::TestApp>(&scenes);
    app->Start();
  }
};

TEST_F(RenderTextureTest, TemporariesAreReusedAfterReleaseBySize) {
  auto a = RenderTexture::GetTemporary(64, 32);
  auto b = RenderTexture::GetTemporary(64, 32);
  EXPECT_NE(a, b);  // both in use
  EXPECT_EQ(a->width(), 64);
  EXPECT_EQ(a->height(), 32);
  RenderTexture::ReleaseTemporary(a);
  EXPECT_EQ(RenderTexture::pooledCount(), 1);
  auto other = RenderTexture::GetTemporary(32, 64);  // another size: a new one
  EXPECT_NE(other, a);
  auto again = RenderTexture::GetTemporary(64, 32);
  EXPECT_EQ(again, a);
  EXPECT_EQ(RenderTexture::pooledCount(), 0);
  // Releasing something that is not a temporary changes nothing.
  RenderTexture::ReleaseTemporary(std::make_shared<RenderTexture>(64, 32));
  EXPECT_EQ(RenderTexture::pooledCount(), 0);
  RenderTexture::ReleaseTemporary(b);
  // A fresh app run starts with an empty pool.
  app->Restart();
  EXPECT_EQ(RenderTexture::pooledCount(), 0);
  EXPECT_NE(RenderTexture::GetTemporary(64, 32), b);
}

// Large targets reuse the memory of ones that went away; a new one still starts transparent.
TEST_F(RenderTextureTest, ANewLargeTargetStartsClearWhateverWentBefore) {
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 3; ++i) {
      RenderTexture old(1080, 1000 + 10 * i);
      old.Clear(Color::red());
    }
    RenderTexture fresh(1080, 990 + 10 * round);
    int drawn = 0;
    for (int k = 0; k < fresh.width() * fresh.height(); ++k)
      drawn += fresh.pixels()[k] == Color32{} ? 0 : 1;
    EXPECT_EQ(drawn, 0) << round;
    fresh.Clear(Color::green());
  }
}

TEST_F(RenderTextureTest, BlitCopiesATextureIntoATarget) {
  Texture2D t(2, 2);
  t.filterMode = FilterMode::Point;
  t.SetPixels32({{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {1, 2, 3, 4}});
  t.Apply();
  RenderTexture rt(4, 4);
  rt.Clear(Color::white());
  Graphics::Blit(&t, &rt);
  // Replaced, not blended; each texel covers 2 x 2 pixels.
  EXPECT_EQ(rt.GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(rt.GetPixel32(3, 1), (Color32{0, 255, 0, 128}));
  EXPECT_EQ(rt.GetPixel32(1, 3), (Color32{0, 0, 255, 0}));
  EXPECT_EQ(rt.GetPixel32(2, 2), (Color32{1, 2, 3, 4}));
  // Read back through the active target.
  auto active = std::make_shared<RenderTexture>(2, 2);
  Graphics::Blit(&t, active.get());
  RenderTexture::active = active;
  Texture2D copy(2, 2);
  copy.ReadPixels(Rect(0, 0, 2, 2), 0, 0);
  RenderTexture::active = nullptr;
  EXPECT_EQ(copy.GetPixels32(), t.GetPixels32());
}

}  // namespace
}  // namespace gb
