/*
 * Checks how a texture's CPU copy, its raw bytes and the pixels the renderer samples relate, along
 * with block access, PNG coding, index wrapping and reads from render targets. Tests without the
 * fixture work on bare textures or plain indices. Those on TextureReadPixelsTest also run an app
 * with one camera and choose their source through the static RenderTexture::active, which each of
 * them sets before reading and TearDown clears.
 */
#include "engine/render/texture_2d.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

struct FormatCase {
  TextureFormat format;
  Color32 written;
  std::vector<uint8_t> bytes;  // of that texel
  Color32 read;
};

TEST(Texture2DTest, RawBytesFollowTheFormatRowZeroAtTheBottom) {
  const FormatCase cases[] = {
      {TextureFormat::RGBA32, {10, 20, 30, 40}, {10, 20, 30, 40}, {10, 20, 30, 40}},
      {TextureFormat::ARGB32, {10, 20, 30, 40}, {40, 10, 20, 30}, {10, 20, 30, 40}},
      {TextureFormat::RGB24, {10, 20, 30, 40}, {10, 20, 30}, {10, 20, 30, 255}},
      {TextureFormat::Alpha8, {10, 20, 30, 40}, {40}, {255, 255, 255, 40}},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.format));
    Texture2D t(3, 2, c.format);
    int bpp = Texture2D::BytesPerTexel(c.format);
    ASSERT_EQ(t.GetRawTextureData().size(), static_cast<std::size_t>(3 * 2 * bpp));
    t.SetPixel(1, 1, c.written);  // texel number 1 + 1 * 3 = 4
    std::vector<uint8_t> raw = t.GetRawTextureData();
    EXPECT_EQ(std::vector<uint8_t>(raw.begin() + 4 * bpp, raw.begin() + 5 * bpp), c.bytes);
    EXPECT_EQ(static_cast<Color32>(t.GetPixel(1, 1)), c.read);
    EXPECT_EQ(t.GetPixels32()[4], c.read);

    // Round trip through LoadRawTextureData.
    std::vector<uint8_t> bytes(raw.size());
    // The largest case has 24 bytes, so the values run from 1 to 162 without wrapping and no two
    // are alike: a byte out of place would show.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
    t.LoadRawTextureData(bytes);
    EXPECT_EQ(t.GetRawTextureData(), bytes);
  }
}

TEST(Texture2DTest, WritesShowInTheRendererOnlyAfterApply) {
  Texture2D t(2, 2);
  EXPECT_EQ(t.GetPixel(0, 0), Color::clear());
  uint64_t before = t.updateCount();
  t.SetPixel(0, 0, Color::red());
  // Sixteen bytes fill all 2 x 2 x 4, so the red just written is replaced; bytes 12 to 15 are
  // texel 3, at (1, 1).
  t.LoadRawTextureData(std::vector<uint8_t>{0, 255, 0, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  // Reads see the CPU copy at once; the sampled pixels are still the old upload.
  EXPECT_EQ(static_cast<Color32>(t.GetPixel(0, 0)), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(t.sampledTexels()[0], Color32{});
  EXPECT_EQ(t.updateCount(), before);
  t.Apply();
  EXPECT_EQ(t.sampledTexels()[0], (Color32{0, 255, 0, 255}));
  EXPECT_EQ(t.sampledTexels()[3], (Color32{9, 10, 11, 12}));
  EXPECT_EQ(t.updateCount(), before + 1);
}

// A whole RGBA picture uploaded as the painting canvas does every changed frame: the bytes are
// copied once, and the upload keeps showing while the CPU copy is written again.
TEST(Texture2DTest, ARawRgbaUploadIsOneCopyAndLaterWritesWaitForApply) {
  const int n = 1024;
  Texture2D t(n, n);
  std::vector<uint8_t> picture(static_cast<std::size_t>(n) * n * 4);
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i * 7);
  t.LoadRawTextureData(picture);
  t.Apply(false);
  // The renderer samples the CPU copy itself: no second buffer was filled.
  EXPECT_EQ(static_cast<const void*>(t.sampledTexels()),
            static_cast<const void*>(t.rawTextureData().data()));
  EXPECT_EQ(std::memcmp(t.sampledTexels(), picture.data(), picture.size()), 0);

  // Writes after the upload (whole or single texels) change what is read, not what is shown.
  std::vector<uint8_t> next(picture.size(), 9);
  // The upload shares the CPU copy's buffer at this point. This load has to part the two, or the
  // sampled texels would turn to 9s before Apply.
  t.LoadRawTextureData(next);
  EXPECT_EQ(std::memcmp(t.sampledTexels(), picture.data(), picture.size()), 0);
  EXPECT_EQ(t.rawTextureData(), next);
  t.Apply();
  // The buffer is shared again, but this write changes one texel: the shown picture must stay, and
  // the rest of the CPU copy must keep its 9s, which texel (4, 6) checks.
  t.SetPixel(5, 6, Color::red());
  EXPECT_EQ(t.sampledTexels()[5 + 6 * n], (Color32{9, 9, 9, 9}));
  EXPECT_EQ(static_cast<Color32>(t.GetPixel(5, 6)), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(static_cast<Color32>(t.GetPixel(4, 6)), (Color32{9, 9, 9, 9}));
  t.Apply();
  EXPECT_EQ(t.sampledTexels()[5 + 6 * n], (Color32{255, 0, 0, 255}));
  EXPECT_EQ(t.sampledTexels()[4 + 6 * n], (Color32{9, 9, 9, 9}));
}

TEST(Texture2DTest, BlocksOfFloatColoursAndBadArguments) {
  Texture2D t(4, 3);
  std::vector<Color> block = {Color::red(), Color::green(), Color::blue(), Color::white()};
  t.SetPixels(1, 1, 2, 2, block);
  // These four colours have only 0 and 1 as components, which 8-bit channels hold exactly, so
  // comparing the floats for equality works.
  EXPECT_EQ(t.GetPixels(1, 1, 2, 2), block);
  EXPECT_EQ(t.GetPixel(2, 2), Color::white());  // number 3 of the block: x 1, y 1
  EXPECT_EQ(t.GetPixels().size(), 12u);
  EXPECT_THROW(t.GetPixels(3, 0, 2, 1), std::out_of_range);
  EXPECT_THROW(t.SetPixels(0, 0, 2, 2, {Color::red()}), std::invalid_argument);
  // 4 x 3 RGBA32 texels take 48 bytes; 47 is one short.
  EXPECT_THROW(t.LoadRawTextureData(std::vector<uint8_t>(47)), std::invalid_argument);
  // Out-of-range single pixels wrap or clamp.
  t.wrapMode = TextureWrapMode::Clamp;
  EXPECT_EQ(t.GetPixel(9, 9), t.GetPixel(3, 2));
  t.wrapMode = TextureWrapMode::Repeat;
  // 5 mod 4 and 4 mod 3 are both 1, which is the red corner of the block set above.
  EXPECT_EQ(t.GetPixel(5, 4), t.GetPixel(1, 1));
}

TEST(Texture2DTest, PngRoundTrip) {
  Texture2D t(3, 2);
  // Unequal rows and a non-square size expose swapped axes or a row flip on one side only. The
  // texels with low alpha would lose their colour if it were multiplied by alpha on the way.
  t.SetPixels32({{255, 0, 0, 255},
                 {0, 255, 0, 255},
                 {0, 0, 255, 255},
                 {1, 2, 3, 4},
                 {50, 60, 70, 80},
                 {255, 255, 255, 0}});
  std::vector<uint8_t> png = t.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
  Texture2D back(1, 1);
  ASSERT_TRUE(back.LoadImage(png));
  EXPECT_EQ(back.width(), 3);
  EXPECT_EQ(back.height(), 2);
  EXPECT_EQ(back.GetPixels32(), t.GetPixels32());
  EXPECT_EQ(back.sampledTexels()[4], (Color32{50, 60, 70, 80}));  // applied
  EXPECT_FALSE(back.LoadImage({1, 2, 3}));
}

// ReadPixels from render targets.
struct TextureReadPixelsTest : ::testing::Test {
  // Declared before `app`, which keeps a pointer to it: members are destroyed in reverse order, so
  // the registry outlives the engine.
  SceneRegistry scenes;
  std::unique_ptr<testing::TestApp> app;
  std::shared_ptr<RenderTexture> source;

  void SetUp() override {
    scenes.Register("Read", 0, [] {
      auto* cam = SceneObject::Create("Main Camera");
      cam->SetTag("MainCamera");
      cam->transform().SetPosition({0, 0, -10});
      cam->AddComponent<Camera>()->backgroundColor = Color(Color32{10, 20, 30, 0});
    });
    app = std::make_unique<testing::TestApp>(&scenes);
    app->Start();
    // 20 x 10 target, pixel (x, y) = (x, y, 7, 255).
    source = std::make_shared<RenderTexture>(20, 10);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x)
        source->pixels()[y * 20 + x] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255};
  }
  // The active target is static and would otherwise carry over into the next test.
  void TearDown() override { RenderTexture::active = nullptr; }
};

// A request and the block it should fill. x1 and y1 are exclusive, so x0 == x1 means that nothing
// is copied.
struct ReadCase {
  const char* what;
  Rect source;
  int destX, destY;
  // The destination block that gets source pixels: dest (x0..x1, y0..y1) from source (sx, sy).
  int x0, y0, x1, y1, sx, sy;
  bool warns;
};

TEST_F(TextureReadPixelsTest, CopiesTheRectangleAndSkipsWhatLiesOutside) {
  // Where the start is cut off, source and destination move together: Rect(-2, -1, 4, 3) loses two
  // columns and one row, so source (0, 0) lands on (2, 1). With source (4, 4) and destination (-1,
  // -2), copying starts at source (5, 6) and fills from (0, 0).
  const ReadCase cases[] = {
      {"inside", Rect(3, 2, 4, 3), 1, 1, 1, 1, 5, 4, 3, 2, false},
      {"fractional position floors", Rect(3.5f, 2.5f, 4, 3), 1, 1, 1, 1, 5, 4, 3, 2, false},
      {"past the source's top right", Rect(17, 8, 5, 5), 0, 0, 0, 0, 3, 2, 17, 8, true},
      {"left of and below the source", Rect(-2, -1, 4, 3), 0, 0, 2, 1, 4, 3, 0, 0, true},
      {"past the destination", Rect(0, 0, 6, 6), 5, 6, 5, 6, 8, 8, 0, 0, true},
      {"negative destination", Rect(4, 4, 3, 3), -1, -2, 0, 0, 2, 1, 5, 6, true},
      {"wholly outside", Rect(30, 30, 4, 4), 0, 0, 0, 0, 0, 0, 0, 0, true},
  };
  RenderTexture::active = source;
  // No source pixel has this value, as its red stays below 20, so a texel left alone can't pass
  // for a copied one.
  const Color32 untouched{200, 200, 200, 200};
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the warnings of earlier cases, which would otherwise count towards this case's `warns`
    // check.
    app->engine().log().Clear();
    Texture2D t(8, 8);
    std::vector<Color32> fill(64, untouched);
    t.SetPixels32(fill);
    t.ReadPixels(c.source, c.destX, c.destY);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        bool copied = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
        Color32 want = copied ? Color32{static_cast<uint8_t>(c.sx + x - c.x0),
                                        static_cast<uint8_t>(c.sy + y - c.y0), 7, 255}
                              : untouched;
        ASSERT_EQ(static_cast<Color32>(t.GetPixel(x, y)), want) << x << "," << y;
      }
    }
    EXPECT_EQ(app->Logged("Trying to read pixels out of bounds"), c.warns);
    // Not shown until applied.
    EXPECT_EQ(t.sampledTexels()[c.y0 * 8 + c.x0], Color32{});
  }
}

TEST_F(TextureReadPixelsTest, WithNoActiveTargetItReadsTheCurrentScreenFrame) {
  RenderTexture::active = nullptr;
  // Added after SetUp's frame, with no further Frame call: the read itself has to render the dot.
  auto* o = SceneObject::Create("Dot");
  o->AddComponent<SpriteRenderer>()->sprite =
      PlaceholderArt::SolidSprite(10, 10, Color::red());  // 192 px a unit: 19.2 px wide
  Texture2D t(4, 4, TextureFormat::RGB24);
  // The block spans (538, 958) to (542, 962), within the 19.2 px dot at the centre of the view.
  t.ReadPixels(Rect(538, 958, 4, 4), 0, 0);
  EXPECT_EQ(static_cast<Color32>(t.GetPixel(0, 0)), (Color32{255, 0, 0, 255}));
  // Far from the dot, so the camera's background colour comes back and replaces the red in the
  // lower left 2 x 2 texels.
  t.ReadPixels(Rect(0, 0, 2, 2), 0, 0);
  // The screen has no alpha.
  EXPECT_EQ(static_cast<Color32>(t.GetPixel(1, 1)), (Color32{10, 20, 30, 255}));
}

TEST_F(TextureReadPixelsTest, AlphaOnlyTexturesKeepTheAlpha) {
  RenderTexture::active = source;
  source->pixels()[0].a = 99;
  Texture2D t(2, 1, TextureFormat::Alpha8);
  t.ReadPixels(Rect(0, 0, 2, 1), 0, 0);
  EXPECT_EQ(t.GetRawTextureData(), (std::vector<uint8_t>{99, 255}));
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

// Mirror has a period of 2n: with n = 4, index 9 falls on 1, while 4 reflects to 3 and -1 to 0.
// MirrorOnce reflects about zero once and then clamps, so -2 gives 1 and -9 gives 3. Repeat must
// turn -1 into 3, where C++'s % alone gives -1. A zero length must give 0, since no remainder
// exists for it.
TEST(TextureWrap, EveryModeMapsOutsideIndicesAndAnEmptyAxisReadsZero) {
  struct Case {
    TextureWrapMode mode;
    int i, n, expected;
  };
  const Case cases[] = {
      {TextureWrapMode::Clamp, -3, 4, 0},      {TextureWrapMode::Clamp, 6, 4, 3},
      {TextureWrapMode::Repeat, -1, 4, 3},     {TextureWrapMode::Repeat, 9, 4, 1},
      {TextureWrapMode::Mirror, 4, 4, 3},      {TextureWrapMode::Mirror, -1, 4, 0},
      {TextureWrapMode::Mirror, 9, 4, 1},      {TextureWrapMode::MirrorOnce, -2, 4, 1},
      {TextureWrapMode::MirrorOnce, -9, 4, 3}, {TextureWrapMode::MirrorOnce, 7, 4, 3},
      {TextureWrapMode::Repeat, 5, 0, 0},      {TextureWrapMode::Mirror, -5, 0, 0},
      {TextureWrapMode::Clamp, 2, 0, 0},       {TextureWrapMode::MirrorOnce, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.i) + " of " +
                 std::to_string(c.n));
    EXPECT_EQ(WrapTexelIndex(c.i, c.n, c.mode), c.expected);
  }
}

}  // namespace
}  // namespace gb
