/*
 * Checks the nine canvas fills, mostly by running each beside a slow reference walk and comparing
 * the whole picture and lock area byte for byte. kFills ties each fill to its log text and to the
 * flags that steer the reference. QueueWalk reads the start colour, asks StartOk once, then asks
 * Accepts about each neighbour while it changes the canvas, so both must state the fill's rules
 * exactly. Blobs supplies the random pictures. The other tests fix single rules on tiny canvases,
 * where the expected texels can be worked out by hand.
 */
#include "painting/flood_fill_tools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "engine/testing/test_app.h"
#include "painting/testing/bare_canvas.h"

namespace DaubCanvas {
namespace {

using gb::Color32;
using testing::BareCanvas;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kClear{0, 0, 0, 0};

enum class Fill {
  FloodFill,
  WithTreshold,
  MaskOnly,
  MaskOnlyWithThreshold,
  AutoMask,
  LockArea,
  LockAreaMaskOnly,
  LockAreaThresholdMaskOnly,
  LockMaskThreshold,
};

// One row of the fill table. The log text is not always the method's name: the smart fill logs
// FloodFill, the same as the plain one.
struct FillInfo {
  Fill fill;
  const char* log;
  void (*run)(int, int, CanvasCore&);
  // usesMask takes the start colour from maskPixels instead of pixels; visited makes the walk
  // clear lockMaskPixels and mark accepted texels there; paints makes it write the paint colour
  // into pixels.
  bool usesMask, visited, paints;
};

const FillInfo kFills[] = {
    {Fill::FloodFill, "FloodFill", &FloodFillTools::FloodFill, false, false, true},
    {Fill::WithTreshold, "FloodFillWithThreshold", &FloodFillTools::FloodFillWithTreshold, false,
     true, true},
    {Fill::MaskOnly, "FloodFillMaskOnly", &FloodFillTools::FloodFillMaskOnly, true, true, true},
    {Fill::MaskOnlyWithThreshold, "FloodFillMaskOnlyWithThreshold",
     &FloodFillTools::FloodFillMaskOnlyWithThreshold, true, true, true},
    {Fill::AutoMask, "FloodFill", &FloodFillTools::FloodFillAutoMaskWithThreshold, false, false,
     true},
    {Fill::LockArea, "LockAreaFill", &FloodFillTools::LockAreaFill, false, true, false},
    {Fill::LockAreaMaskOnly, "LockAreaFillMaskOnly", &FloodFillTools::LockAreaFillMaskOnly, true,
     true, false},
    {Fill::LockAreaThresholdMaskOnly, "LockAreaFillWithThresholdMaskOnly",
     &FloodFillTools::LockAreaFillWithThresholdMaskOnly, true, true, false},
    {Fill::LockMaskThreshold, "LockMaskFillWithTreshold",
     &FloodFillTools::LockMaskFillWithThreshold, false, true, false},
};

Color32 At(const std::vector<uint8_t>& b, std::size_t i) {
  return {b[i], b[i + 1], b[i + 2], b[i + 3]};
}

bool Black(Color32 c) {
  return c.a != 0 && c.r == 0 && c.g == 0 && c.b == 0;
}

// The bytes are promoted to int before the subtraction, so 10 against 250 gives 240 and cannot
// wrap.
bool Within(uint8_t a, uint8_t b, int t) {
  return std::abs(a - b) <= t;
}

bool WithinAll(Color32 v, Color32 s, int t) {
  return Within(v.r, s.r, t) && Within(v.g, s.g, t) && Within(v.b, s.b, t) && Within(v.a, s.a, t);
}

// Each channel chooses for itself, so mixtures pass: with start {100, 200, 100, 255} and red
// paint, {255, 200, 0, 255} is accepted although it is neither colour.
bool SameOrPaint(Color32 v, Color32 s, Color32 p) {
  auto one = [](uint8_t a, uint8_t b, uint8_t c) { return a == b || a == c; };
  return one(v.r, s.r, p.r) && one(v.g, s.g, p.g) && one(v.b, s.b, p.b) && one(v.a, s.a, p.a);
}

bool StartOk(Fill f, Color32 S, const CanvasCore& c) {
  bool notBlack = !Black(S) || c.canDrawOnBlack;
  switch (f) {
    case Fill::FloodFill:
    case Fill::AutoMask:
      return notBlack && (c.brushMode == BrushProperties::Pattern || S != c.paintColor);
    case Fill::WithTreshold:
      return notBlack && S != c.paintColor;
    case Fill::MaskOnly:
      return S.a != 0 || c.canDrawOnBlack;
    case Fill::MaskOnlyWithThreshold:
      return (S.a == 0 || c.canDrawOnBlack) && S != c.paintColor;
    default:
      return notBlack;
  }
}

// Judges the texel at byte offset i against the canvas as it is now, so marks and paint from
// earlier in the same walk count. The exact and smart fills ignore the marks; their painted texels
// fail the colour test instead, which ends the walk, provided the exact fill did not start on the
// paint colour.
bool Accepts(Fill f, const CanvasCore& c, std::size_t i, Color32 S) {
  const bool unmarked = c.lockMaskPixels.empty() || c.lockMaskPixels[i] == 0;
  const Color32 p = At(c.pixels, i);
  const Color32 m = c.maskPixels.empty() ? Color32() : At(c.maskPixels, i);
  const int t = c.paintThreshold;
  const Color32 paint = c.paintColor;
  switch (f) {
    case Fill::FloodFill:
      return p == S;
    case Fill::WithTreshold:
      return unmarked && WithinAll(p, S, t);
    case Fill::MaskOnly:
      return unmarked && m == S;
    case Fill::MaskOnlyWithThreshold:
      return unmarked && WithinAll(m, S, t);
    case Fill::AutoMask:
      // Dark means all three channels below the threshold, so at 128 {100, 200, 100} passes on its
      // green. At 0 no texel is dark. The start colour plays no part.
      return !(p.r < t && p.g < t && p.b < t) &&
             !(p.r == paint.r && p.g == paint.g && p.b == paint.b);
    case Fill::LockArea:
      return unmarked && SameOrPaint(p, S, paint);
    case Fill::LockAreaMaskOnly:
      return unmarked && SameOrPaint(m, S, paint);
    case Fill::LockAreaThresholdMaskOnly:
      return unmarked && WithinAll(m, S, t);
    case Fill::LockMaskThreshold:
      // Each channel may be near the start or near the paint: for a white start, red paint and
      // threshold 10, a green of 5 passes through the paint's 0, while 128 fails both.
      return unmarked && (Within(p.r, S.r, t) || Within(p.r, paint.r, t)) &&
             (Within(p.g, S.g, t) || Within(p.g, paint.g, t)) &&
             (Within(p.b, S.b, t) || Within(p.b, paint.b, t)) &&
             (Within(p.a, S.a, t) || Within(p.a, paint.a, t));
  }
  return false;
}

// The walk as written: two first-in first-out queues, neighbours below, right, left and above,
// each accepted neighbour pushed, marked and painted at once.
void QueueWalk(const FillInfo& info, CanvasCore& c, int x, int y) {
  const int w = c.texWidth, h = c.texHeight;
  const std::vector<uint8_t>& source = info.usesMask ? c.maskPixels : c.pixels;
  // Copied before anything is painted: the start texel itself may be painted later, and the colour
  // compared with must not change.
  const Color32 S = At(source, (static_cast<std::size_t>(x) + y * w) * 4);
  if (!StartOk(info.fill, S, c)) return;
  std::deque<int> qx{x}, qy{y};
  // Clearing comes after the start test, so a refused start keeps the old lock area, and before
  // the walk, so Accepts sees only this walk's marks.
  if (info.visited) c.lockMaskPixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
  while (!qx.empty()) {
    int X = qx.front(), Y = qy.front();
    qx.pop_front();
    qy.pop_front();
    const int nx[4] = {X, X + 1, X - 1, X};
    const int ny[4] = {Y - 1, Y, Y, Y + 1};
    const bool ok[4] = {Y - 1 >= 0, X + 1 < w, X - 1 >= 0, Y + 1 < h};
    // The start was queued without a mark or paint, so it is changed only when an accepted
    // neighbour looks back at it and it passes the test itself.
    for (int k = 0; k < 4; ++k) {
      if (!ok[k]) continue;
      std::size_t i = (static_cast<std::size_t>(nx[k]) + ny[k] * w) * 4;
      if (!Accepts(info.fill, c, i, S)) continue;
      qx.push_back(nx[k]);
      qy.push_back(ny[k]);
      if (info.visited) c.lockMaskPixels[i] = 1;
      if (info.paints) {
        c.pixels[i] = c.paintColor.r;
        c.pixels[i + 1] = c.paintColor.g;
        c.pixels[i + 2] = c.paintColor.b;
        c.pixels[i + 3] = c.paintColor.a;
      }
    }
  }
}

// The near colours make thresholds matter: {255, 10, 20, 200} is 0, 10, 20 and 55 away from red,
// so it joins red at 60 but not at 10.
const Color32 kPalette[] = {kWhite,
                            {250, 245, 255, 255},
                            kRed,
                            kBlack,
                            kClear,
                            {100, 200, 100, 255},
                            {120, 120, 120, 255},
                            {255, 255, 0, 255},
                            {255, 10, 20, 200}};

// Blobs of palette colours: each texel mostly repeats the one on its left or below it.
std::vector<uint8_t> Blobs(std::mt19937& rng, int w, int h) {
  std::vector<uint8_t> p(static_cast<std::size_t>(w) * h * 4);
  // Both ends are included, hence the minus one. Of the ten coin values, 0 to 3 copy the left
  // texel, 4 to 7 the one below, and 8 and 9 keep the fresh colour.
  std::uniform_int_distribution<int> pick(0, std::size(kPalette) - 1), coin(0, 9);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Color32 c = kPalette[pick(rng)];
      int r = coin(rng);
      if (r < 4 && x > 0) c = At(p, (x - 1 + y * w) * 4);
      if (r >= 4 && r < 8 && y > 0) c = At(p, (x + (y - 1) * w) * 4);
      std::size_t i = (static_cast<std::size_t>(x) + y * w) * 4;
      p[i] = c.r;
      p[i + 1] = c.g;
      p[i + 2] = c.b;
      p[i + 3] = c.a;
    }
  }
  return p;
}

// Every fill leaves `pixels` and `lockMaskPixels` exactly as the written queue walk does, on
// seeded random pictures, masks, starts, colours, thresholds and flags.
TEST(FloodFillToolsTest, EveryFillEndsAsTheQueueWalk) {
  const int w = 40, h = 32;
  std::mt19937 rng(20260101);
  std::uniform_int_distribution<int> px(0, w - 1), py(0, h - 1), coin(0, 1);
  std::uniform_int_distribution<int> pick(0, std::size(kPalette) - 1);
  const uint8_t thresholds[] = {0, 10, 60, 128, 255};
  std::uniform_int_distribution<int> pickT(0, std::size(thresholds) - 1);
  for (const FillInfo& info : kFills) {
    int filled = 0;
    for (int round = 0; round < 150; ++round) {
      BareCanvas mine(w, h);
      mine.pixels = Blobs(rng, w, h);
      mine.maskPixels = Blobs(rng, w, h);
      // An earlier lock area, which a fill that does not start keeps.
      mine.lockMaskPixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
      for (std::size_t i = 0; i < mine.lockMaskPixels.size(); i += 4)
        mine.lockMaskPixels[i] = static_cast<uint8_t>(coin(rng));
      mine.paintColor = kPalette[pick(rng)];
      mine.paintThreshold = thresholds[pickT(rng)];
      mine.canDrawOnBlack = coin(rng) == 1;
      mine.brushMode = coin(rng) ? BrushProperties::Pattern : BrushProperties::Default;
      int x = px(rng), y = py(rng);
      Color32 S = At(info.usesMask ? mine.maskPixels : mine.pixels, (x + y * w) * 4);
      // Outside the pattern mode neither would start. In it, a texel painted with its own colour
      // still equals S and would be queued again without end, so these rounds skip the walk and do
      // not count as filled.
      if (info.fill == Fill::FloodFill && S == mine.paintColor) {
        // The written walk never ends here in the pattern mode; the fill leaves the picture.
        std::vector<uint8_t> before = mine.pixels;
        info.run(x, y, mine);
        EXPECT_EQ(mine.pixels, before);
        continue;
      }
      BareCanvas walk(w, h);
      walk.pixels = mine.pixels;
      walk.maskPixels = mine.maskPixels;
      walk.lockMaskPixels = mine.lockMaskPixels;
      walk.paintColor = mine.paintColor;
      walk.paintThreshold = mine.paintThreshold;
      walk.canDrawOnBlack = mine.canDrawOnBlack;
      walk.brushMode = mine.brushMode;
      std::vector<uint8_t> before = mine.pixels, beforeLock = mine.lockMaskPixels;
      QueueWalk(info, walk, x, y);
      info.run(x, y, mine);
      ASSERT_EQ(mine.pixels, walk.pixels) << info.log << " round " << round;
      ASSERT_EQ(mine.lockMaskPixels, walk.lockMaskPixels) << info.log << " round " << round;
      // Two results that changed nothing agree as well, so without the minimum below the
      // comparison could pass on fills that do nothing.
      if (mine.pixels != before || mine.lockMaskPixels != beforeLock) ++filled;
    }
    EXPECT_GT(filled, 40) << info.log << ": too few rounds did anything";
  }
}

TEST(FloodFillToolsTest, EachFillLogsItsName) {
  gb::testing::TestApp app;
  app.Start();
  for (const FillInfo& info : kFills) {
    BareCanvas c(4, 4);
    int before = app.LogCount(info.log);
    info.run(1, 1, c);
    EXPECT_EQ(app.LogCount(info.log), before + 1) << info.log;
  }
}

// A mask-only fill with no mask image, or one of another picture, ends after its log line.
TEST(FloodFillToolsTest, MaskOnlyFillsWithoutAFittingMaskEndAtOnce) {
  for (bool otherSize : {false, true}) {
    BareCanvas c(8, 8);
    // A 4 by 4 mask has 64 bytes, while texel (3, 3) of an 8 wide canvas sits at (3 + 3 * 8) * 4 =
    // 108, past its end.
    if (otherSize) c.maskPixels = testing::Picture(4, 4, kWhite);
    c.lockMaskPixels.assign(8 * 8 * 4, 1);
    std::vector<uint8_t> lock = c.lockMaskPixels, pixels = c.pixels;
    for (const FillInfo& info : kFills) {
      if (!info.usesMask) continue;
      info.run(3, 3, c);
      EXPECT_EQ(c.pixels, pixels) << info.log;
      EXPECT_EQ(c.lockMaskPixels, lock) << info.log;
    }
  }
}

// The smart fill stops at dark texels (R, G and B all below the threshold, alpha ignored) and
// at the paint colour's R, G and B.
TEST(FloodFillToolsTest, TheSmartFillStopsAtDarkTexelsWhateverTheirAlpha) {
  struct Case {
    Color32 neighbour;
    bool crossed;
  };
  // These rely on the canvas's starting threshold of 128: 127 in all three channels blocks, and
  // 128 in one lets the fill through. The last case has the paint's R, G and B with another alpha,
  // which still blocks.
  const Case cases[] = {{{100, 100, 100, 255}, false}, {{100, 200, 100, 255}, true},
                        {{10, 10, 10, 0}, false},      {{127, 127, 127, 255}, false},
                        {{128, 0, 0, 255}, true},      {{255, 0, 0, 7}, false}};
  for (const Case& k : cases) {
    BareCanvas c(5, 1);
    c.Set(2, 0, k.neighbour);
    FloodFillTools::FloodFillAutoMaskWithThreshold(0, 0, c);
    EXPECT_EQ(c.At(1, 0), kRed);
    EXPECT_EQ(c.At(4, 0) == kRed, k.crossed)
        << int(k.neighbour.r) << "," << int(k.neighbour.g) << "," << int(k.neighbour.b);
  }
}

TEST(FloodFillToolsTest, StartConditionsAndSmallRegions) {
  // Started on the paint colour, the equal-colour fills do nothing; in the pattern mode too, where
  // they start and end at once.
  for (auto mode : {BrushProperties::Default, BrushProperties::Pattern})
    for (auto run : {&FloodFillTools::FloodFill, &FloodFillTools::FloodFillWithTreshold,
                     &FloodFillTools::FloodFillAutoMaskWithThreshold}) {
      BareCanvas c(6, 6, kRed);
      c.brushMode = mode;
      c.Set(0, 0, kWhite);
      std::vector<uint8_t> before = c.pixels;
      run(3, 3, c);
      EXPECT_EQ(c.pixels, before);
    }
  // Opaque black is protected; transparent black is not black.
  for (auto run : {&FloodFillTools::FloodFill, &FloodFillTools::FloodFillWithTreshold,
                   &FloodFillTools::FloodFillAutoMaskWithThreshold, &FloodFillTools::LockAreaFill,
                   &FloodFillTools::LockMaskFillWithThreshold}) {
    BareCanvas c(6, 6, kBlack);
    c.canDrawOnBlack = false;
    c.lockMaskPixels.assign(6 * 6 * 4, 0);
    // A lock fill that started would mark the whole black canvas, so this texel would no longer be
    // the only marked one.
    c.lockMaskPixels[0] = 1;
    std::vector<uint8_t> before = c.pixels, lock = c.lockMaskPixels;
    run(3, 3, c);
    EXPECT_EQ(c.pixels, before);
    EXPECT_EQ(c.lockMaskPixels, lock);
    BareCanvas clear(6, 6, kClear);
    clear.canDrawOnBlack = false;
    // At a higher threshold the smart fill counts {0, 0, 0, 0} as dark and could not spread; at 0
    // nothing is below it.
    clear.paintThreshold = 0;
    run(3, 3, clear);
    // The painting fills show the start texel in red, the lock fills by its mark. The colour is
    // tested first, so the lock area is indexed only when nothing was painted there.
    EXPECT_TRUE(clear.At(3, 3) == kRed || clear.lockMaskPixels[(3 + 3 * 6) * 4] == 1);
  }
  // A start none of whose neighbours passes stays as it is; a lock fill there leaves an empty
  // lock area.
  BareCanvas island(3, 3, {0, 0, 255, 255});
  island.Set(1, 1, kWhite);
  FloodFillTools::FloodFill(1, 1, island);
  EXPECT_EQ(island.At(1, 1), kWhite);
  island.lockMaskPixels.assign(9 * 4, 1);
  // Blue has red 0, which is neither white's 255 nor the paint's 255, so all neighbours are
  // refused and the start is never looked back at.
  FloodFillTools::LockAreaFill(1, 1, island);
  EXPECT_EQ(island.lockMaskPixels, std::vector<uint8_t>(9 * 4, 0));
  // Each channel of the start colour or of the paint colour: yellow joins white under red.
  BareCanvas mix(3, 1);
  mix.Set(1, 0, {255, 255, 0, 255});
  mix.Set(2, 0, {255, 255, 0, 255});
  FloodFillTools::LockAreaFill(0, 0, mix);
  EXPECT_EQ(mix.lockMaskPixels[2 * 4], 1);
}

// With the threshold 0 the threshold fills behave as the exact ones.
TEST(FloodFillToolsTest, AThresholdOfZeroIsTheExactFill) {
  std::mt19937 rng(7);
  for (int round = 0; round < 30; ++round) {
    BareCanvas a(24, 24), b(24, 24);
    a.pixels = b.pixels = Blobs(rng, 24, 24);
    // A difference of at most 0 is equality, so WithinAll becomes a plain comparison and the lock
    // threshold test becomes SameOrPaint.
    a.paintThreshold = b.paintThreshold = 0;
    FloodFillTools::FloodFill(5, 5, a);
    FloodFillTools::FloodFillWithTreshold(5, 5, b);
    EXPECT_EQ(a.pixels, b.pixels);
    if (a.pixels != b.pixels) break;
    BareCanvas c(24, 24), d(24, 24);
    c.pixels = d.pixels = Blobs(rng, 24, 24);
    c.paintThreshold = 0;
    FloodFillTools::LockAreaFill(9, 9, d);
    FloodFillTools::LockMaskFillWithThreshold(9, 9, c);
    EXPECT_EQ(c.lockMaskPixels, d.lockMaskPixels);
  }
}

}  // namespace
}  // namespace DaubCanvas
