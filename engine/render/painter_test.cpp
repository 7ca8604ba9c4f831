/*
 * Draws shapes through a Painter into small render targets and compares the resulting bytes with
 * values worked out by hand. Each test builds its own target and painter, so no state passes
 * between tests, and several rely on a new target starting as transparent black. Where one test
 * draws several pictures, it clears the target or lets the emptiness checks accumulate. The test
 * for large shapes has no fixed expected picture: it draws one scene in two ways and requires
 * equal colours and depths.
 */
#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"

namespace gb {
namespace {

constexpr Color kHalfWhite{1, 1, 1, 0.5f};
// Alpha 0.5 rounds to 128, and white at 128 over transparent black stores 128 in all four
// channels. A pixel drawn twice would end near 192 and a missed one at 0, so this one value
// detects both overlaps and gaps.
constexpr Color32 kHalf{128, 128, 128, 128};  // half white over transparent black

// Scans the whole target: 0 means that every pixel equals the value, while counting against the
// background gives the number of pixels touched.
int CountNot(const RenderTexture& rt, Color32 value) {
  int n = 0;
  for (int i = 0; i < rt.width() * rt.height(); ++i) n += rt.pixels()[i] == value ? 0 : 1;
  return n;
}

TEST(RenderPainterTest, EdgesSharedByTwoShapesAreDrawnOnce) {
  RenderTexture rt(10, 10);
  Painter p(rt);
  // Two triangles splitting a square along its diagonal, then two quads sharing an edge
  // through pixel centres (x = 4.5).
  Vector2 t0[3] = {{0, 0}, {0, 10}, {10, 10}};
  // The diagonal passes through the centres of pixels (i, i), so each of those ten centres lies on
  // an edge of both triangles.
  Vector2 t1[3] = {{0, 0}, {10, 10}, {10, 0}};
  p.DrawTriangle(t0, nullptr, nullptr, kHalfWhite);
  p.DrawTriangle(t1, nullptr, nullptr, kHalfWhite);
  EXPECT_EQ(CountNot(rt, kHalf), 0);
  // kHalf is only the right result over transparent black, so the first picture has to go before
  // the quads are drawn.
  rt.Clear(Color::clear());
  Vector2 left[4] = {{0, 0}, {0, 10}, {4.5f, 10}, {4.5f, 0}};
  Vector2 right[4] = {{4.5f, 0}, {4.5f, 10}, {10, 10}, {10, 0}};
  p.DrawQuad(left, nullptr, nullptr, kHalfWhite);
  p.DrawQuad(right, nullptr, nullptr, kHalfWhite);
  EXPECT_EQ(CountNot(rt, kHalf), 0);
}

TEST(RenderPainterTest, PixelsAreDrawnWhenTheirCentreIsInside) {
  RenderTexture rt(10, 10);
  Painter p(rt);
  // The rectangle spans x 2.4 to 5.6 and y 3.6 to 4.6. Row 3 has its centre at 3.5, just below it,
  // so one row of four pixels remains.
  p.FillRect(Rect(2.4f, 3.6f, 3.2f, 1), Color::red());  // centres 2.5..5.5 x 4.5
  EXPECT_EQ(CountNot(rt, Color32{}), 4);
  for (int x = 2; x < 6; ++x) EXPECT_EQ(rt.GetPixel32(x, 4), (Color32{255, 0, 0, 255}));
}

TEST(RenderPainterTest, ClipRectanglesLimitTheDrawingAndNest) {
  RenderTexture rt(10, 10);
  Painter p(rt);
  Vector2 all[4] = {{-5, -5}, {-5, 15}, {15, 15}, {15, -5}};
  // Covers 2 to 5 on both axes, which holds the centres 2.5, 3.5 and 4.5: 3 x 3 = 9 pixels. Pixel
  // (5, 5) has its centre at 5.5 and stays empty.
  Rect clip(2, 2, 3, 3);
  p.DrawQuad(all, nullptr, nullptr, Color::white(), &clip);
  EXPECT_EQ(CountNot(rt, Color32{}), 9);
  EXPECT_EQ(rt.GetPixel32(2, 2), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(rt.GetPixel32(5, 5), Color32{});
  rt.Clear(Color::clear());
  p.PushClip(Rect(0, 0, 6, 6));
  p.PushClip(Rect(4, 4, 6, 6));  // intersects: 4..6
  EXPECT_EQ(p.clip(), Rect(4, 4, 2, 2));
  p.DrawQuad(all, nullptr, nullptr, Color::white());
  EXPECT_EQ(CountNot(rt, Color32{}), 4);
  // Clear obeys the current clip, so the full white target below also shows that both rectangles
  // were removed.
  p.PopClip();
  p.PopClip();
  p.Clear(Color::white());
  EXPECT_EQ(CountNot(rt, Color32{255, 255, 255, 255}), 0);
}

// A texture of two texels, left and right, stretched across four pixels, with the bytes expected
// for one filter and wrap mode.
struct SampleCase {
  const char* what;
  FilterMode filter;
  TextureWrapMode wrap;
  Color32 left, right;
  std::vector<Color32> expected;  // 4 pixels across
};

// Large shapes are drawn in bands of rows on several threads: the picture is the one drawn a
// row at a time (row clips keep every shape small).
TEST(RenderPainterTest, LargeShapesAreDrawnAsRowByRow) {
  constexpr int kW = 400, kH = 300;
  Texture2D t(16, 16);
  std::vector<Color32> texels;
  // The products wrap modulo 256 and every fifth texel is transparent, so neighbours differ in
  // colour and alpha and small differences in sampling have a chance to show.
  for (int i = 0; i < 256; ++i)
    texels.push_back({static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 13),
                      static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i % 5 == 0 ? 0 : i)});
  t.SetPixels32(texels);
  t.filterMode = FilterMode::Bilinear;
  t.wrapMode = TextureWrapMode::Repeat;
  t.Apply();
  Texture2D mask(4, 4);
  // Only the mask's alpha matters: it scales the triangle's alpha by 100/255 everywhere.
  mask.SetPixels32(std::vector<Color32>(16, Color32{0, 0, 0, 100}));
  mask.Apply();
  // Both runs use this same sequence of calls. Clear touches only the clipped row in the second
  // run, so it does not wipe rows already finished.
  auto draw = [&](Painter& p, std::vector<float>& depth) {
    p.Clear(Color(0.2f, 0.4f, 0.6f, 1));
    Vector2 rotated[4] = {{-30, 40}, {90, 330}, {420, 250}, {300, -20}};
    Vector2 uvs[4] = {{-1, -1}, {-1, 3}, {2, 3}, {2, -1}};
    p.DrawQuad(rotated, &t, uvs, Color(1, 0.8f, 0.6f, 0.9f));
    Vector2 skewed[4] = {{10, 10}, {60, 280}, {390, 200}, {350, 30}};  // projective
    p.DrawQuad(skewed, &t, nullptr, Color::white());
    Vector2 tri[3] = {{0, 300}, {400, 290}, {200, 0}};
    p.DrawTriangle(tri, &t, nullptr, Color(1, 1, 1, 0.5f), nullptr, &mask);
    float d0[3] = {0.2f, 0.8f, 0.5f}, d1[3] = {0.9f, 0.1f, 0.4f};
    Vector2 a[3] = {{0, 0}, {400, 150}, {0, 300}}, b[3] = {{400, 0}, {0, 150}, {400, 300}};
    p.DrawTriangleDepth(a, d0, nullptr, depth.data(), true, &t, nullptr, Color::white());
    // This triangle is tested against the depths that the previous one wrote, so the two calls
    // must keep their order.
    p.DrawTriangleDepth(b, d1, nullptr, depth.data(), true, nullptr, nullptr, Color::red());
  };
  RenderTexture whole(kW, kH), rows(kW, kH);
  // 1 is farther than any corner depth used (at most 0.9), so the first triangle passes the depth
  // test wherever it reaches.
  std::vector<float> wholeDepth(kW * kH, 1), rowsDepth(kW * kH, 1);
  Painter wp(whole);
  draw(wp, wholeDepth);
  Painter rp(rows);
  for (int j = 0; j < kH; ++j) {
    // The clip holds just the centres at j + 0.5, while the shapes keep their full corners, so
    // texture coordinates and depths derive from the same geometry as in the whole picture.
    rp.PushClip(Rect(0, static_cast<float>(j), kW, 1));
    draw(rp, rowsDepth);
    rp.PopClip();
  }
  std::vector<Color32> a(whole.pixels(), whole.pixels() + kW * kH);
  std::vector<Color32> b(rows.pixels(), rows.pixels() + kW * kH);
  // Two blank pictures would also be equal, so over half the pixels must differ from the
  // background, whose bytes are 0.2, 0.4 and 0.6 times 255.
  EXPECT_GT(CountNot(whole, Color32{51, 102, 153, 255}), kW * kH / 2);
  EXPECT_TRUE(a == b) << "pixels differ";
  EXPECT_TRUE(wholeDepth == rowsDepth) << "depths differ";
}

TEST(RenderPainterTest, SamplingByFilterAndWrapMode) {
  const Color32 black{0, 0, 0, 255}, white{255, 255, 255, 255};
  const Color32 red{255, 0, 0, 255}, none{0, 0, 0, 0};
  // The pixel centres fall at 0.25, 0.75, 1.25 and 1.75 in texels, and the texel centres at 0.5
  // and 1.5. Pixel 1 thus takes a quarter of the right texel: 255 * 0.25 gives 64. With Repeat,
  // pixel 0 takes a quarter of the texel that wraps in from the right, hence 64 instead of black.
  const SampleCase cases[] = {
      {"point",
       FilterMode::Point,
       TextureWrapMode::Clamp,
       black,
       white,
       {black, black, white, white}},
      {"bilinear clamped",
       FilterMode::Bilinear,
       TextureWrapMode::Clamp,
       black,
       white,
       {black, {64, 64, 64, 255}, {191, 191, 191, 255}, white}},
      {"bilinear repeated",
       FilterMode::Bilinear,
       TextureWrapMode::Repeat,
       black,
       white,
       {{64, 64, 64, 255}, {64, 64, 64, 255}, {191, 191, 191, 255}, {191, 191, 191, 255}}},
      // Transparent texels do not darken the colour next to them.
      {"bilinear by alpha",
       FilterMode::Bilinear,
       TextureWrapMode::Clamp,
       red,
       none,
       {red, {255, 0, 0, 191}, {255, 0, 0, 64}, none}},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.what);
    Texture2D t(2, 1);
    t.filterMode = c.filter;
    t.wrapMode = c.wrap;
    t.SetPixels32({c.left, c.right});
    t.Apply();
    RenderTexture rt(4, 1);
    Painter p(rt);
    // Replace stores the sample as it is. With Over, a red sample of alpha 191 would arrive as red
    // 191 and no longer show the filtered colour.
    p.blend = Painter::Blend::Replace;
    Vector2 q[4] = {{0, 0}, {0, 1}, {4, 1}, {4, 0}};
    p.DrawQuad(q, &t, nullptr, Color::white());
    std::vector<Color32> got(rt.pixels(), rt.pixels() + 4);
    EXPECT_EQ(got, c.expected);
  }
}

// In the bottom row the weights multiplied by alpha add up to zero, so a colour average divided by
// that sum has no value; the result must still be transparent.
TEST(RenderPainterTest, BilinearNextToTransparentTexelsThatCarryAllTheWeight) {
  // Bottom row transparent, top row red; pixel centres lie on the texel rows' centres.
  Texture2D t(2, 2);
  t.wrapMode = TextureWrapMode::Clamp;
  t.SetPixels32({{0, 0, 0, 0}, {0, 0, 0, 0}, {255, 0, 0, 255}, {255, 0, 0, 255}});
  t.Apply();
  RenderTexture rt(4, 2);
  Painter p(rt);
  Vector2 q[4] = {{0, 0}, {0, 2}, {4, 2}, {4, 0}};
  p.DrawQuad(q, &t, nullptr, Color::white());
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(rt.GetPixel32(x, 0), Color32{});
    EXPECT_EQ(rt.GetPixel32(x, 1), (Color32{255, 0, 0, 255}));
  }
}

TEST(RenderPainterTest, NonParallelogramQuadsMapTheTextureProjectively) {
  Texture2D t(2, 1);
  t.filterMode = FilterMode::Point;
  t.SetPixels32({{255, 0, 0, 255}, {0, 255, 0, 255}});
  t.Apply();
  RenderTexture rt(10, 10);
  Painter p(rt);
  // Mapping two triangles affinely would bend the seam: in the triangle bl, tr, br, u = 0.1x +
  // 0.02y, which puts u = 0.5 at x = 4 when y = 5, not at x = 5.
  Vector2 trapezoid[4] = {{0, 0}, {2, 10}, {8, 10}, {10, 0}};
  p.DrawQuad(trapezoid, &t, nullptr, Color::white());
  // Symmetric: the texture's middle stays on x = 5 on every row.
  for (int y = 0; y < 10; ++y) {
    SCOPED_TRACE(y);
    EXPECT_EQ(rt.GetPixel32(4, y), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(rt.GetPixel32(5, y), (Color32{0, 255, 0, 255}));
  }
  // At y = 9.5 the left side has moved in to x = 1.9, past this pixel's centre at 1.5.
  EXPECT_EQ(rt.GetPixel32(1, 9), Color32{});
  EXPECT_EQ(rt.GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(rt.GetPixel32(9, 0), (Color32{0, 255, 0, 255}));
}

TEST(RenderPainterTest, DegenerateAndBrokenShapesDrawWhatIsLeftOrNothing) {
  RenderTexture rt(10, 10);
  Painter p(rt);
  // The top-left corner collapsed onto the top-right one leaves the triangle bl, tr, br.
  Vector2 collapsed[4] = {{0, 0}, {10, 10}, {10, 10}, {10, 0}};
  p.DrawQuad(collapsed, nullptr, nullptr, Color::white());
  // (8, 1) lies below the diagonal, inside the remaining triangle; (1, 8) lies above it, in the
  // half that collapsed.
  EXPECT_EQ(rt.GetPixel32(8, 1), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(rt.GetPixel32(1, 8), Color32{});
  rt.Clear(Color::clear());
  float nan = std::numeric_limits<float>::quiet_NaN();
  float inf = std::numeric_limits<float>::infinity();
  Vector2 bad[4] = {{0, 0}, {0, nan}, {10, 10}, {10, 0}};
  p.DrawQuad(bad, nullptr, nullptr, Color::white());
  Vector2 huge[4] = {{-inf, -inf}, {-inf, inf}, {inf, inf}, {inf, -inf}};
  p.DrawQuad(huge, nullptr, nullptr, Color::white());
  Vector2 line[3] = {{0, 0}, {5, 5}, {10, 10}};
  p.DrawTriangle(line, nullptr, nullptr, Color::white());
  // Nothing is cleared between the NaN quad, the infinite quad and the zero-area triangle, so one
  // count covers all three.
  EXPECT_EQ(CountNot(rt, Color32{}), 0);
  // Far outside the target.
  Vector2 away[4] = {{1e8f, 1e8f}, {1e8f, 2e8f}, {2e8f, 2e8f}, {2e8f, 1e8f}};
  p.DrawQuad(away, nullptr, nullptr, Color::white());
  EXPECT_EQ(CountNot(rt, Color32{}), 0);
}

}  // namespace
}  // namespace gb
