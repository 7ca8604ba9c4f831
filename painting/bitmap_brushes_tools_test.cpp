#include "painting/bitmap_brushes_tools.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/render/texture_2d.h"
#include "painting/testing/bare_canvas.h"
#include "painting/texel_rules.h"

namespace DaubCanvas {
namespace {

using gb::Color32;
using testing::BareCanvas;
using testing::Block;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

struct PlacementCase {
  int w, h, px, py;
  std::set<std::pair<int, int>> covered;
};

// The stamp's corner is the centre minus half the brush, halves truncated; texels off the
// picture are skipped without wrapping.
TEST(BitmapBrushesToolsTest, AStampCoversTheBrushAroundItsCentre) {
  const PlacementCase cases[] = {
      {3, 3, 0, 0, Block(0, 0, 1, 1)},
      {4, 1, 10, 5, Block(8, 5, 11, 5)},
      {5, 1, 10, 5, Block(8, 5, 12, 5)},
      {2, 6, 31, 31, Block(30, 28, 31, 31)},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " at " << c.px << "," << c.py);
    BareCanvas canvas(32, 32);
    canvas.UseBrush(c.w, c.h, kWhite);
    canvas.useAdditiveColors = false;
    std::vector<uint8_t> before = canvas.pixels;
    BitmapBrushesTools::DrawCustomBrush2(c.px, c.py, canvas);
    EXPECT_EQ(canvas.Changed(before), c.covered);
    for (auto [x, y] : c.covered) EXPECT_EQ(canvas.At(x, y), kRed);
  }
}

struct WriteCase {
  const char* name;
  BrushProperties mode;
  bool additive;
  bool brushAlpha;
  uint8_t brushTexelAlpha;
  Color32 expected;
};

// Over a white texel with paintColor red, brushAlphaStrength 0.5, clearColor (10, 20, 30, 40) and
// a brush texel (0, 200, 100, alpha).
TEST(BitmapBrushesToolsTest, TheWriteFollowsTheModeAndTheBlendFlags) {
  const WriteCase cases[] = {
      // 255 + (0 - 255) * (128 / 255) is exactly 127 in single precision.
      {"brush alpha 128", BrushProperties::Default, true, true, 128, {255, 127, 127, 255}},
      {"brush alpha 255", BrushProperties::Default, true, true, 255, kRed},
      {"halfway, brush alpha 1", BrushProperties::Default, true, false, 1, {255, 127, 127, 255}},
      {"halfway, brush alpha 255",
       BrushProperties::Default,
       true,
       false,
       255,
       {255, 127, 127, 255}},
      {"copy", BrushProperties::Default, false, true, 30, kRed},
      {"eraser copies the clear colour", BrushProperties::Clear, false, false, 5, {10, 20, 30, 40}},
      {"simple copies the brush texel", BrushProperties::Simple, false, false, 9, {0, 200, 100, 9}},
      {"simple blends towards the brush texel",
       BrushProperties::Simple,
       true,
       false,
       9,
       {127, 227, 177, 132}},
      {"transparent brush texel", BrushProperties::Default, false, false, 0, kWhite},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    BareCanvas canvas(4, 4);
    canvas.UseBrush(1, 1, {0, 200, 100, c.brushTexelAlpha});
    canvas.brushMode = c.mode;
    canvas.useAdditiveColors = c.additive;
    canvas.useCustomBrushAlpha = c.brushAlpha;
    canvas.clearColor = {10, 20, 30, 40};
    BitmapBrushesTools::DrawCustomBrush2(2, 2, canvas);
    EXPECT_EQ(canvas.At(2, 2), c.expected);
  }
}

// The blend is old + (source - old) * t in single precision, the product rounded before the
// sum, truncated: for every pair of bytes and a table of weights.
TEST(BitmapBrushesToolsTest, TheBlendIsTheSinglePrecisionFormula) {
  for (float t : {0.5f, 128 / 255.0f, 1 / 255.0f, 0.3f, 0.999f, 1.0f, 0.0f, -2.0f, 7.0f}) {
    volatile float w = t > 0 ? (t < 1 ? t : 1.0f) : 0.0f;
    for (int old = 0; old < 256; ++old) {
      for (int src = 0; src < 256; ++src) {
        volatile float product = (static_cast<float>(src) - static_cast<float>(old)) * w;
        volatile float sum = static_cast<float>(old) + product;
        const uint8_t want = static_cast<uint8_t>(static_cast<int>(sum));
        uint8_t d[4] = {static_cast<uint8_t>(old), 0, static_cast<uint8_t>(old), 255};
        const uint8_t s[4] = {static_cast<uint8_t>(src), 0, 0, static_cast<uint8_t>(src)};
        texel::Blend(d, s, t);
        ASSERT_EQ(d[0], want) << old << " to " << src << " by " << t;
      }
    }
  }
}

// The pattern is anchored to the picture: a canvas texel takes the same pattern texel whatever
// stamp covers it.
TEST(BitmapBrushesToolsTest, APatternStampTakesThePatternTexelOfEachCanvasTexel) {
  std::vector<Color32> pattern;
  for (int k = 0; k < 8; ++k) pattern.push_back({static_cast<uint8_t>(10 * k), 1, 2, 255});
  for (int at : {5, 6}) {
    BareCanvas canvas(16, 16);
    canvas.UseBrush(5, 5, kWhite);
    canvas.UsePattern(4, 2, pattern);
    canvas.brushMode = BrushProperties::Pattern;
    canvas.useAdditiveColors = false;
    BitmapBrushesTools::DrawCustomBrush2(at, at, canvas);
    // Canvas texel (6, 5) is pattern texel (2, 1), colour number 2 + 1 * 4.
    EXPECT_EQ(canvas.At(6, 5), pattern[6]);
    EXPECT_EQ(canvas.At(7, 7), pattern[3 + 1 * 4]);
  }
}

TEST(BitmapBrushesToolsTest, OpaqueBlackIsSparedWhenBlackIsProtected) {
  BareCanvas canvas(8, 8);
  canvas.UseBrush(3, 1, kWhite);
  canvas.useAdditiveColors = false;
  canvas.canDrawOnBlack = false;
  canvas.Set(3, 4, {0, 0, 0, 255});
  canvas.Set(4, 4, {0, 0, 0, 0});
  BitmapBrushesTools::DrawCustomBrush2(4, 4, canvas);
  EXPECT_EQ(canvas.At(3, 4), Color32(0, 0, 0, 255));
  EXPECT_EQ(canvas.At(4, 4), kRed);
  EXPECT_EQ(canvas.At(5, 4), kRed);
}

struct LockCase {
  const char* name;
  bool useLockArea;
  int lockMask;  // 0 none, 1 of another size, 2 the picture's with (4, 4) inside
  bool painted;
};

// The lock mask counts only while the lock area is in use; a missing mask, or one of another
// picture, holds nothing.
TEST(BitmapBrushesToolsTest, TheLockMaskConfinesAStampOnlyWhileTheLockAreaIsUsed) {
  const LockCase cases[] = {
      {"no lock area, no mask", false, 0, true},
      {"no lock area, a mask elsewhere", false, 2, true},
      {"lock area without a mask", true, 0, false},
      {"lock area with a mask of another size", true, 1, false},
      {"lock area", true, 2, true},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    BareCanvas canvas(8, 8);
    canvas.UseBrush(1, 1, kWhite);
    canvas.useAdditiveColors = false;
    canvas.useLockArea = c.useLockArea;
    if (c.lockMask == 1) canvas.lockMaskPixels.assign(4 * 4 * 4, 1);
    if (c.lockMask == 2) canvas.LockTo({{4, 4}});
    BitmapBrushesTools::DrawCustomBrush2(4, 4, canvas);
    BitmapBrushesTools::DrawCustomBrush2(2, 2, canvas);
    EXPECT_EQ(canvas.At(4, 4) == kRed, c.painted);
    EXPECT_EQ(canvas.At(2, 2) == kRed, !c.useLockArea);
  }
}

// Stamped lines stamp on the (k + 1)-th texel of the walk and every (k + 1)-th after it: with
// brushSize 24 on texels 12, 25, 38 counting the start as 0.
TEST(BitmapBrushesToolsTest, AStampedLineStampsEveryHalfBrushSizePlusOneTexels) {
  BareCanvas canvas(64, 16);
  canvas.UseBrush(1, 1, kWhite);
  canvas.useAdditiveColors = false;
  std::vector<uint8_t> before = canvas.pixels;
  BitmapBrushesTools::DrawLineWithBrush({3.9f, 5.5f}, {50.2f, 5}, canvas);
  std::set<std::pair<int, int>> want = {{15, 5}, {28, 5}, {41, 5}};
  EXPECT_EQ(canvas.Changed(before), want);

  // One texel: stamped only when the half size is 0.
  BareCanvas dot(8, 8);
  dot.UseBrush(1, 1, kWhite);
  dot.useAdditiveColors = false;
  BitmapBrushesTools::DrawLineWithBrush({2, 2}, {2, 2}, dot);
  EXPECT_EQ(dot.At(2, 2), kWhite);
  dot.brushSize = 1;
  BitmapBrushesTools::DrawLineWithBrush({2, 2}, {2, 2}, dot);
  EXPECT_EQ(dot.At(2, 2), kRed);
}

// The stamp line of the stamp mode is spaced by the brush image's width W: stamps on every
// (W + 1)-th texel, none within 0.9 W of the end point.
TEST(BitmapBrushesToolsTest, AStampLineKeepsItsStampsABrushWidthApart) {
  BareCanvas canvas(64, 8);
  canvas.UseBrush(8, 8, kWhite);
  // One-texel marks show where the stamps fall; the spacing comes from the image's width.
  canvas.customBrushWidth = canvas.customBrushHeight = 1;
  canvas.customBrushBytes = {255, 255, 255, 255};
  canvas.useAdditiveColors = false;
  std::vector<uint8_t> before = canvas.pixels;
  BitmapBrushesTools::DrawStampLineWithBrush({0, 3}, {6, 3}, canvas);
  EXPECT_TRUE(canvas.Changed(before).empty());
  BitmapBrushesTools::DrawStampLineWithBrush({0, 3}, {40, 3}, canvas);
  // Texels 8, 17, 26 of the walk; texel 35 lies within 7.2 of the end.
  std::set<std::pair<int, int>> want = {{8, 3}, {17, 3}, {26, 3}};
  EXPECT_EQ(canvas.Changed(before), want);
}

// Without its end points: along the main axis from one step after the start to one short of
// the end, each point with a run of `size` texels across.
TEST(BitmapBrushesToolsTest, AThickLinePlotsRunsAcrossItsMainAxis) {
  struct Case {
    gb::Vector2 from, to;
    int size;
    std::set<std::pair<int, int>> plotted;
  };
  const Case cases[] = {
      {{10, 10}, {10, 11}, 4, {}},
      {{10, 10}, {15, 10}, 4, Block(11, 8, 14, 11)},
      {{10, 10}, {10, 15}, 3, Block(9, 11, 11, 14)},
      {{15, 10}, {10, 10}, 1, Block(11, 10, 14, 10)},
  };
  for (const Case& c : cases) {
    BareCanvas canvas(32, 32);
    std::vector<uint8_t> before = canvas.pixels;
    BitmapBrushesTools::DrawLineBrush(c.from, c.to, c.size, false, {}, canvas);
    EXPECT_EQ(canvas.Changed(before), c.plotted) << c.from.x << "," << c.from.y;
  }
}

// The pattern disc reads its bytes with the pattern's size; bytes that end early leave the rest
// of the disc alone, and without a pattern nothing is drawn.
TEST(BitmapBrushesToolsTest, APatternDiscReadsOnlyWithinItsBytes) {
  BareCanvas canvas(16, 16);
  canvas.useAdditiveColors = false;
  canvas.customPatternWidth = 4;
  canvas.customPatternHeight = 4;
  // Columns 0 and 1 of a 4 x 4 pattern, column by column.
  std::vector<uint8_t> half;
  for (int k = 0; k < 8; ++k) half.insert(half.end(), {0, 0, static_cast<uint8_t>(k), 255});
  BitmapBrushesTools::DrawPatternCircle(8, 8, half, 3, canvas);
  EXPECT_EQ(canvas.At(8, 9), Color32(0, 0, 1, 255));  // pattern (0, 1)
  EXPECT_EQ(canvas.At(9, 8), Color32(0, 0, 4, 255));  // pattern (1, 0)
  EXPECT_EQ(canvas.At(10, 8), kWhite);                // pattern column 2: not in the bytes
  BareCanvas none(16, 16);
  std::vector<uint8_t> before = none.pixels;
  BitmapBrushesTools::DrawPatternCircle(8, 8, half, 3, none);
  EXPECT_EQ(none.pixels, before);
}

}  // namespace
}  // namespace DaubCanvas
