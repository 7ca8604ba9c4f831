#include "painting/vector_brushes_tools.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/testing/test_app.h"
#include "painting/testing/bare_canvas.h"

namespace DaubCanvas {
namespace {

using gb::Color32;
using testing::BareCanvas;
using testing::Block;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// Offsets with dx^2 + dy^2 < r^2: radius 2 is the 3 x 3 block, radius 1 the centre alone.
TEST(VectorBrushesToolsTest, DiscsCoverTheOffsetsInsideTheirRadius) {
  struct Case {
    int r;
    std::set<std::pair<int, int>> covered;
  };
  // Radius 4: offsets -3 .. 3 without the corners (3^2 + 3^2 is not below 16).
  std::set<std::pair<int, int>> four = Block(7, 7, 13, 13);
  for (auto corner : {std::pair{7, 7}, std::pair{13, 7}, std::pair{7, 13}, std::pair{13, 13}})
    four.erase(corner);
  const Case cases[] = {
      {0, {}}, {1, {{10, 10}}}, {2, Block(9, 9, 11, 11)}, {3, Block(8, 8, 12, 12)}, {4, four}};
  for (const Case& c : cases) {
    BareCanvas canvas(24, 24);
    canvas.brushSize = c.r;
    canvas.useAdditiveColors = false;
    std::vector<uint8_t> before = canvas.pixels;
    VectorBrushesTools::DrawCircle(10, 10, canvas);
    EXPECT_EQ(canvas.Changed(before), c.covered) << "radius " << c.r;
    if (c.r == 2) {
      EXPECT_EQ(canvas.Changed(before).size(), 9u);
    }
  }
}

// Only the centre is tested for black: a disc centred on the outline draws nothing, one
// centred beside it paints over it, and one centred off the picture is not tested at all.
TEST(VectorBrushesToolsTest, DiscsTestOnlyTheirCentreForBlack) {
  BareCanvas canvas(16, 16);
  canvas.brushSize = 2;
  canvas.useAdditiveColors = false;
  canvas.canDrawOnBlack = false;
  for (int y = 0; y < 16; ++y) canvas.Set(5, y, kBlack);
  std::vector<uint8_t> before = canvas.pixels;
  VectorBrushesTools::DrawCircle(5, 8, canvas);
  EXPECT_EQ(canvas.pixels, before);
  VectorBrushesTools::DrawCircle(6, 8, canvas);
  EXPECT_EQ(canvas.At(5, 8), kRed);
  canvas.brushSize = 3;
  VectorBrushesTools::DrawCircle(-1, 2, canvas);
  EXPECT_EQ(canvas.At(0, 2), kRed);
  EXPECT_EQ(canvas.At(1, 2), kRed);
}

TEST(VectorBrushesToolsTest, AdditiveDiscsMoveTowardsTheirColour) {
  BareCanvas canvas(8, 8);
  canvas.brushSize = 1;
  VectorBrushesTools::DrawCircle(3, 3, canvas);  // alpha 255 x 0.5: halfway
  EXPECT_EQ(canvas.At(3, 3), Color32(255, 127, 127, 255));
  VectorBrushesTools::DrawCircle(3, 3, canvas);
  EXPECT_EQ(canvas.At(3, 3), Color32(255, 63, 63, 255));
}

// A 64 x 32 pattern on a 256-wide picture: canvas texel (70, 40) takes pattern texel (6, 8).
TEST(VectorBrushesToolsTest, PatternMarksAreAnchoredToThePicture) {
  std::vector<Color32> pattern(64 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x)
      pattern[x + y * 64] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 9, 255};
  gb::testing::TestApp app;
  app.Start();
  BareCanvas canvas(256, 64);
  canvas.UsePattern(64, 32, pattern);
  canvas.useAdditiveColors = false;
  canvas.customBrushWidth = canvas.customBrushHeight = 5;
  VectorBrushesTools::DrawPatternRectangle(70, 40, canvas);
  EXPECT_EQ(canvas.At(70, 40), Color32(6, 8, 9, 255));
  EXPECT_TRUE(app.Logged("DrawPatternRectangle"));
  canvas.brushSize = 3;
  VectorBrushesTools::DrawPatternCircle(200, 10, canvas);
  EXPECT_EQ(canvas.At(201, 11), Color32(201 % 64, 11, 9, 255));
  // Without a pattern the pattern marks draw nothing.
  BareCanvas none(16, 16);
  none.customBrushWidth = none.customBrushHeight = 4;
  std::vector<uint8_t> before = none.pixels;
  VectorBrushesTools::DrawPatternRectangle(8, 8, none);
  VectorBrushesTools::DrawPatternCircle(8, 8, none);
  EXPECT_EQ(none.pixels, before);
}

// Rectangles copy without the black test, the lock test or a blend.
TEST(VectorBrushesToolsTest, RectanglesPaintAcrossLocksAndBlack) {
  BareCanvas canvas(32, 32);
  canvas.customBrushWidth = 6;
  canvas.customBrushHeight = 3;
  canvas.useLockArea = true;
  canvas.LockTo({{10, 10}});
  canvas.canDrawOnBlack = false;
  canvas.Set(11, 10, kBlack);
  VectorBrushesTools::DrawRectangle(10, 10, canvas);
  EXPECT_EQ(canvas.Changed(testing::Picture(32, 32, kWhite)), Block(7, 9, 12, 11));
  EXPECT_EQ(canvas.At(11, 10), kRed);
}

// The vector brush's stamped line goes by the smaller half of the rectangle: a rectangle 8 wide
// and 2 tall stamps every other texel down a column, leaving no gap.
TEST(VectorBrushesToolsTest, ARectangleLineIsSpacedByTheSmallerHalf) {
  BareCanvas canvas(32, 40);
  canvas.customBrushWidth = 8;
  canvas.customBrushHeight = 2;
  std::vector<uint8_t> before = canvas.pixels;
  VectorBrushesTools::DrawLineWithVectorBrush({10, 0}, {10, 30}, canvas);
  EXPECT_EQ(canvas.Changed(before), Block(6, 0, 13, 29));

  // Disc lines go by brushSize / 2.
  BareCanvas discs(64, 8);
  discs.brushSize = 1;
  discs.useAdditiveColors = false;
  std::vector<uint8_t> clean = discs.pixels;
  VectorBrushesTools::DrawLine({0, 4}, {40, 4}, discs);
  EXPECT_EQ(discs.Changed(clean).size(), 41u);  // half of 1 is 0: every texel
}

// A canvas whose variant tests the mask image in its vector stamps: with black protected and
// the mask-only flag set, a rectangle paints only where the mask is transparent, and a disc
// stops at the first covered texel of its scan.
TEST(VectorBrushesToolsTest, TheMaskTestOfAVariantSparesCoveredTexels) {
  CanvasVariant variant;
  variant.vectorStampMaskTest = true;
  BareCanvas canvas(32, 32, kWhite, variant);
  canvas.maskPixels = testing::Picture(32, 32, {0, 0, 0, 0});
  for (int y = 0; y < 32; ++y)
    for (int x = 16; x < 32; ++x) canvas.maskPixels[(x + y * 32) * 4 + 3] = 255;
  canvas.canDrawOnBlack = false;
  canvas.useMaskLayerOnly = true;
  canvas.useAdditiveColors = false;
  canvas.customBrushWidth = canvas.customBrushHeight = 4;
  VectorBrushesTools::DrawRectangle(16, 8, canvas);
  EXPECT_EQ(canvas.Changed(testing::Picture(32, 32, kWhite)), Block(14, 6, 15, 9));

  BareCanvas disc(32, 32, kWhite, variant);
  disc.maskPixels = canvas.maskPixels;
  disc.canDrawOnBlack = false;
  disc.useMaskLayerOnly = true;
  disc.useAdditiveColors = false;
  disc.brushSize = 2;
  VectorBrushesTools::DrawCircle(15, 20, disc);
  // Row 19 first: (14, 19), (15, 19), then (16, 19) is covered and ends the disc.
  std::set<std::pair<int, int>> want = {{14, 19}, {15, 19}};
  EXPECT_EQ(disc.Changed(testing::Picture(32, 32, kWhite)), want);

  // Without the flags the stamps behave as on any canvas.
  disc.useMaskLayerOnly = false;
  VectorBrushesTools::DrawCircle(15, 20, disc);
  EXPECT_EQ(disc.At(16, 21), kRed);
}

}  // namespace
}  // namespace DaubCanvas
