#include "chinese_food/dishes/shared/bite_mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/texture_2d.h"

namespace wok {

namespace {

// A picture whose alpha is alpha(x, y).
std::shared_ptr<gb::Texture2D> Picture(int w, int h,
                                       const std::function<uint8_t(int, int)>& alpha) {
  auto t = std::make_shared<gb::Texture2D>(w, h);
  std::vector<gb::Color32> px(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * w + x] = gb::Color32(200, 180, 90, alpha(x, y));
  t->SetPixels32(px);
  return t;
}

// A bite whose blue channel is blue(x, y).
std::shared_ptr<gb::Texture2D> BiteShape(int size, const std::function<float(int, int)>& blue) {
  auto t = std::make_shared<gb::Texture2D>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) t->SetPixel(x, y, gb::Color(1, 1, blue(x, y), 1));
  return t;
}

// The round bite of the game: eaten within 19 pixels, edge out to 27, untouched beyond.
float RoundBlue(int x, int y) {
  float r = std::hypot(x + 0.5f - 32, y + 0.5f - 32);
  return r < 19 ? 0.0f : r < 27 ? 0.5f : 1.0f;
}

// A mask of w x h pixels from a picture of the same size (one picture pixel a mask pixel),
// hardened, the picture's edges at the mask's.
BiteMask MaskOf(const gb::Texture2D& picture) {
  BiteMask m;
  m.eatTexSize = picture.width();
  m.MakeMask(picture.width(), picture.height());
  m.AlphaScale(picture, m.maskWidth(), m.maskHeight());
  m.LoadMask();
  m.HardenEdge();
  m.pL = 0;
  m.pB = 0;
  m.pR = m.maskWidth();
  m.pT = m.maskHeight();
  return m;
}

uint8_t ByteAt(const BiteMask& m, int x, int y) {
  return m.texCopy->rawTextureData()[static_cast<std::size_t>(y) * m.maskWidth() + x];
}

TEST(BiteMask, TheMaskIsThePicturesAlphaScaledDownAndOnlyOpaqueBytesAreFood) {
  // 600 x 300 with a transparent border of 100 pixels around an opaque middle.
  auto picture = Picture(600, 300, [](int x, int y) -> uint8_t {
    return x >= 100 && x < 500 && y >= 100 && y < 200 ? 255 : 0;
  });
  BiteMask m;
  m.MakeMask(600, 300);
  EXPECT_EQ(m.maskWidth(), 300);
  EXPECT_EQ(m.maskHeight(), 150);
  m.AlphaScale(*picture, 300, 150);
  // Every second source column and row: 200 x 50 opaque mask pixels.
  EXPECT_EQ(m.activePixelsCount, 200 * 50);
  EXPECT_EQ(m.pixelBuffer[0], 0);
  EXPECT_EQ(m.pixelBuffer[75 * 300 + 150], 255);
  // The height drops the remainder: 300 x 939 / 963.
  m.MakeMask(963, 939);
  EXPECT_EQ(m.maskHeight(), 292);
}

TEST(BiteMask, BytesFrom26To50AreHardenedButWereNotCountedAsFood) {
  // Columns of alpha 25, 26, 50, 51 and 255, ten pixels wide each.
  const uint8_t alphas[] = {25, 26, 50, 51, 255};
  auto picture = Picture(50, 10, [&](int x, int) { return alphas[x / 10]; });
  BiteMask m = MaskOf(*picture);
  EXPECT_EQ(m.activePixelsCount, 2 * 100);  // 51 and 255 only
  EXPECT_EQ(ByteAt(m, 5, 5), 25);           // at or below 0.1: kept
  EXPECT_EQ(ByteAt(m, 15, 5), 255);
  EXPECT_EQ(ByteAt(m, 25, 5), 255);
  EXPECT_EQ(ByteAt(m, 35, 5), 255);
  // After hardening the mask holds more food than was counted; the win test still compares
  // with the count.
  EXPECT_EQ(m.CountFood(), 4 * 100);
  EXPECT_FALSE(m.LessThanTwoPercentLeft(m.CountFood()));
}

struct ClipCase {
  const char* name;
  int a, b;                   // the tap in mask pixels
  bool leftHalfBites;         // the bite eats its left half (else its bottom half)
  int firstEaten, lastEaten;  // along x (or y) at the middle of the other axis
};

class BiteClipping : public ::testing::TestWithParam<ClipCase> {};

// A bite reaching past an edge changes only mask pixels, and reads the bite from the column
// (row) that lies on that edge.
TEST_P(BiteClipping, AtEveryEdge) {
  const ClipCase& c = GetParam();
  BiteMask m = MaskOf(*Picture(200, 100, [](int, int) { return 255; }));
  m.BiteTex =
      BiteShape(64, [&c](int x, int y) { return (c.leftHalfBites ? x : y) < 32 ? 0.0f : 1.0f; });
  m.Bite(c.a, c.b);
  int across = c.leftHalfBites ? m.maskWidth() : m.maskHeight();
  int first = -1, last = -1;
  for (int i = 0; i < across; ++i) {
    uint8_t v = c.leftHalfBites ? ByteAt(m, i, c.b) : ByteAt(m, c.a, i);
    if (v == 0) {
      if (first < 0) first = i;
      last = i;
    }
  }
  EXPECT_EQ(first, c.firstEaten);
  EXPECT_EQ(last, c.lastEaten);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BiteClipping,
    ::testing::Values(
        // Left: the block starts at column 0 and reads the bite from column 22 on.
        ClipCase{"Left", 10, 50, true, 0, 9},
        // Right: the block is cut at the mask's last column.
        ClipCase{"Right", 190, 50, true, 158, 189}, ClipCase{"Bottom", 100, 10, false, 0, 9},
        ClipCase{"Top", 100, 90, false, 58, 89}, ClipCase{"Inside", 100, 50, true, 68, 99}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BiteMask, AnEdgeRingThenACentreClearsAPixelARingAgainLeavesItFaint) {
  BiteMask m = MaskOf(*Picture(200, 200, [](int, int) { return 255; }));
  m.BiteTex = BiteShape(64, RoundBlue);
  // Pixel (123, 100) lies 23 pixels from a bite at (100, 100): in its ring.
  m.Bite(100, 100);
  EXPECT_EQ(ByteAt(m, 100, 100), 0);
  EXPECT_EQ(ByteAt(m, 123, 100), 102);  // 0.4: still food (above 50)
  EXPECT_EQ(ByteAt(m, 140, 100), 255);
  m.Bite(146, 100);  // 23 pixels away on the other side: its ring again
  EXPECT_EQ(ByteAt(m, 123, 100), 102);
  m.Bite(123, 100);  // now its centre
  EXPECT_EQ(ByteAt(m, 123, 100), 0);
  // A pixel that is already (almost) see-through never changes.
  BiteMask clear =
      MaskOf(*Picture(64, 64, [](int x, int) -> uint8_t { return x < 32 ? 12 : 255; }));
  clear.BiteTex = BiteShape(64, RoundBlue);
  clear.Bite(32, 32);
  EXPECT_EQ(ByteAt(clear, 20, 32), 12);
}

struct TwoPercentCase {
  int food0, left;
  bool won;
};

class TwoPercent : public ::testing::TestWithParam<TwoPercentCase> {};

TEST_P(TwoPercent, LessThanTwoPercentOfTheFoodCountedAtTheStart) {
  BiteMask m;
  m.activePixelsCount = GetParam().food0;
  EXPECT_EQ(m.LessThanTwoPercentLeft(GetParam().left), GetParam().won);
}

INSTANTIATE_TEST_SUITE_P(Table, TwoPercent,
                         ::testing::Values(TwoPercentCase{1000, 19, true},
                                           TwoPercentCase{1000, 20, false},
                                           TwoPercentCase{87600, 1751, true},
                                           TwoPercentCase{87600, 1752, false},
                                           TwoPercentCase{0, 0, false}));

// The picture's edges on the screen in mask pixels, and taps strictly inside them.
TEST(BiteMask, EdgesOnTheScreenAndTapsStrictlyInside) {
  BiteMask m;
  // The eating scene's picture: 963 x 939 at (0, -120) on a 1080 x 1920 screen.
  m.CalculatePixelsRect(1, {-481.5f, -469.5f, 963, 939}, {0, -120}, 1080, 1920);
  EXPECT_FLOAT_EQ(m.screenScale, 300.0f / 963);
  EXPECT_EQ(m.pL, static_cast<int>(std::ceil(m.screenScale * 58.5f)));
  EXPECT_EQ(m.pR, static_cast<int>(std::floor(m.screenScale * 1021.5f)));
  EXPECT_EQ(m.pB, static_cast<int>(std::ceil(m.screenScale * 370.5f)));
  EXPECT_EQ(m.pT, static_cast<int>(std::floor(m.screenScale * 1309.5f)));
  int a = 0, b = 0;
  EXPECT_TRUE(m.TapInMask({540, 840}, a, b));
  EXPECT_FALSE(m.TapInMask({58, 840}, a, b));    // left of the picture
  EXPECT_FALSE(m.TapInMask({540, 1320}, a, b));  // above it
  // At a canvas scale of 2 the same picture is twice as large on the screen.
  m.CalculatePixelsRect(2, {-100, -50, 200, 100}, {0, 0}, 1080, 1920);
  EXPECT_FLOAT_EQ(m.screenScale, 300.0f / 400);
  EXPECT_EQ(m.pL, static_cast<int>(std::ceil(0.75f * 340)));
  EXPECT_EQ(m.pT, static_cast<int>(std::floor(0.75f * 1060)));
}

}  // namespace

}  // namespace wok
