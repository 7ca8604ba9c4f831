#include "painting/paint_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/engine.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_app.h"

namespace DaubCanvas {
namespace {

using gb::Color32;
using gb::Texture2D;

// Texel number k has the colour (k, k / 256, 7, 255), so every texel tells where it came from.
std::shared_ptr<Texture2D> Numbered(int w, int h) {
  auto t = std::make_shared<Texture2D>(w, h);
  std::vector<Color32> c(static_cast<std::size_t>(w * h));
  for (int k = 0; k < w * h; ++k)
    c[k] = Color32(static_cast<uint8_t>(k), static_cast<uint8_t>(k / 256), 7, 255);
  t->SetPixels32(c);
  t->Apply();
  return t;
}

TEST(PaintUtilsTest, ASpriteCutFromASheetBecomesATextureOfItsOwnRectangle) {
  auto sheet = std::make_shared<Texture2D>(128, 64);
  std::vector<Color32> c(128 * 64, Color32(0, 0, 0, 255));
  for (int y = 0; y < 64; ++y)
    for (int x = 64; x < 128; ++x) c[x + y * 128] = Color32(255, 128, 0, 255);
  sheet->SetPixels32(c);
  sheet->Apply();
  auto sprite = gb::Sprite::Create(sheet, gb::Rect(64, 0, 64, 64));

  std::shared_ptr<Texture2D> t = PaintUtils::ConvertSpriteToTexture2D(sprite);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width(), 64);
  EXPECT_EQ(t->height(), 64);
  EXPECT_EQ(t->format(), gb::TextureFormat::ARGB32);
  EXPECT_EQ(t->mipmapCount(), 1);
  for (Color32 p : t->GetPixels32()) ASSERT_EQ(p, Color32(255, 128, 0, 255));
  // Applied: what the renderer samples is the picture too.
  EXPECT_EQ(t->sampledTexels()[0], Color32(255, 128, 0, 255));

  // A rectangle at a fractional place reads from its truncated corner and size.
  auto numbered = Numbered(16, 8);
  auto part = gb::Sprite::Create(numbered, gb::Rect(3.7f, 2.2f, 4.9f, 3.5f));
  t = PaintUtils::ConvertSpriteToTexture2D(part);
  ASSERT_EQ(t->width(), 4);
  ASSERT_EQ(t->height(), 3);
  EXPECT_EQ(t->GetPixels32()[0], numbered->GetPixels32()[3 + 2 * 16]);
  EXPECT_EQ(t->GetPixels32()[3 + 2 * 4], numbered->GetPixels32()[6 + 4 * 16]);
  EXPECT_EQ(PaintUtils::ConvertSpriteToTexture2D(nullptr), nullptr);
}

TEST(PaintUtilsTest, AnUnreadableTextureIsCopiedThroughATemporaryTarget) {
  gb::testing::TestApp app;
  app.Start();
  auto source = Numbered(32, 16);
  auto before = std::make_shared<gb::RenderTexture>(4, 4);
  gb::RenderTexture::active = before;
  std::shared_ptr<Texture2D> copy = PaintUtils::ReadUnreadableTexture(source);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->width(), 32);
  EXPECT_EQ(copy->height(), 16);
  EXPECT_EQ(copy->format(), gb::TextureFormat::RGBA32);
  EXPECT_EQ(copy->GetPixels32(), source->GetPixels32());
  EXPECT_EQ(gb::RenderTexture::active.get(), before);
  EXPECT_EQ(gb::RenderTexture::pooledCount(), 1);
  EXPECT_TRUE(app.Logged("READ DONE!"));
}

TEST(PaintUtilsTest, RotationsTurnPointsCounterClockwiseBySinglePrecisionAngles) {
  EXPECT_FLOAT_EQ(PaintUtils::rot_x(90, 1, 0), std::cos(std::numbers::pi_v<float> / 2));
  EXPECT_FLOAT_EQ(PaintUtils::rot_y(90, 1, 0), 1);
  EXPECT_FLOAT_EQ(PaintUtils::rot_x(90, 0, 1), -1);
  EXPECT_FLOAT_EQ(PaintUtils::rot_x(0, 3, 4), 3);
  EXPECT_FLOAT_EQ(PaintUtils::rot_y(0, 3, 4), 4);
}

// At angle 0 the walk reads the square picture transposed and one texel on: output (i, j) is
// source (j, i + 1), and the last column is transparent.
TEST(PaintUtilsTest, RotatingASquareByZeroShiftsTheTransposedPicture) {
  gb::testing::TestApp app;
  app.Start();
  const int n = 8;
  auto source = Numbered(n, n);
  std::shared_ptr<Texture2D> r = PaintUtils::RotateTexture(source, 0);
  EXPECT_TRUE(app.Logged("rotating"));
  ASSERT_EQ(r->width(), n);
  std::vector<Color32> in = source->GetPixels32(), out = r->GetPixels32();
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      Color32 want = i + 1 < n ? in[j + (i + 1) * n] : Color32(0, 0, 0, 0);
      ASSERT_EQ(out[i + j * n], want) << i << ", " << j;
    }
  }
}

// A picture that is not square is walked over its own width and height: every output texel is
// either transparent or a texel of the source, and nothing is read or written past the arrays.
TEST(PaintUtilsTest, RotatingAPictureThatIsNotSquareStaysInsideIt) {
  for (auto [w, h] : {std::pair{16, 4}, std::pair{4, 16}}) {
    for (float angle : {0.0f, 32.0f, 90.0f, 200.0f}) {
      SCOPED_TRACE(::testing::Message() << w << "x" << h << " at " << angle);
      auto source = Numbered(w, h);
      std::shared_ptr<Texture2D> r = PaintUtils::RotateTexture(source, angle);
      ASSERT_EQ(r->width(), w);
      ASSERT_EQ(r->height(), h);
      std::vector<Color32> in = source->GetPixels32(), out = r->GetPixels32();
      int kept = 0;
      for (Color32 p : out) {
        if (p.a == 0) continue;
        int k = p.r + 256 * p.g;
        ASSERT_LT(k, w * h);
        ASSERT_EQ(in[k], p);
        ++kept;
      }
      if (angle == 0) {
        // Output (i, j) = source (j, i + 1) where that exists.
        for (int j = 0; j < h; ++j)
          for (int i = 0; i < w; ++i) {
            bool inside = j < w && i + 1 < h;
            ASSERT_EQ(out[i + j * w], inside ? in[j + (i + 1) * w] : Color32(0, 0, 0, 0));
          }
      }
      if (angle == 0) {
        EXPECT_GT(kept, 0);
      }
    }
  }
}

}  // namespace
}  // namespace DaubCanvas
