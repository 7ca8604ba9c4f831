#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/png_writer.h"
#include "engine/render/render_texture.h"
#include "engine/render/screenshot.h"
#include "engine/render/software_renderer.h"
#include "engine/ui/bitmap_font.h"
#include "engine/ui/font.h"
#include "engine/ui/freetype_font.h"
#include "engine/ui/text_layout.h"
#include "engine/testing/ui_test_scene.h"
#include "engine/ui/utf8.h"

namespace gb {
namespace {

const std::string kFontFile = FontLibrary::DefaultSearchPaths().front();
constexpr const char* kFontName = "WenQuanYi Micro Hei";
constexpr const char* kShortage = "材料不足";
constexpr const char* kBeat = "超越了全国0% 的玩家";

std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) lines.push_back(layout.LineText(i));
  return lines;
}

// In the bitmap font every character advances half the font size: at size 20 a line holds one
// character per 10 units of width and is 20 high.
TextGenerationSettings Box(float width, float height, int size = 20) {
  TextGenerationSettings s;
  s.fontSize = size;
  s.rect = Rect(0, 0, width, height);
  return s;
}

struct WrapCase {
  const char* name;
  std::string text;
  float width;
  std::vector<std::string> lines;
};

TEST(TextLayoutTest, WrapsLatinAtSpacesCjkBetweenCharactersAndBreaksLongWords) {
  const WrapCase cases[] = {
      {"fits", "one two", 100, {"one two"}},
      {"latin at spaces", "the quick brown fox", 100, {"the quick", "brown fox"}},
      {"a space may hang past the edge", "abcdefghij klm", 100, {"abcdefghij", "klm"}},
      {"the spaces of a break are dropped", "ab    cd", 40, {"ab", "cd"}},
      {"leading spaces of a paragraph stay", "  ab", 100, {"  ab"}},
      {"cjk between any two characters", "材料不足材料不足", 60, {"材料不足材料", "不足"}},
      {"cjk next to latin", kBeat, 60, {"超越了全国", "0% 的玩家"}},
      {"closing punctuation stays with its word", "测试测试！", 40, {"测试测", "试！"}},
      {"a word longer than the line",
       "abcdefghijklmnopqrstuvwxy",
       100,
       {"abcdefghij", "klmnopqrst", "uvwxy"}},
      {"a long word starts its own line", "a bcdefghijklm", 100, {"a", "bcdefghijk", "lm"}},
      {"at least one character a line", "abc", 5, {"a", "b", "c"}},
      {"newlines", "ab\n\ncd\r\n", 100, {"ab", "", "cd", ""}},
      {"four-byte characters",
       "\U0001F600\U0001F600\U0001F600",
       20,
       {"\U0001F600\U0001F600", "\U0001F600"}},
      {"an invalid byte is one character",
       "ab\xFF"
       "cd",
       30,
       {"ab\uFFFD", "cd"}},
  };
  Font& font = BitmapFont::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextGenerationSettings s = Box(c.width, 1000);
    EXPECT_EQ(LinesOf(LayoutText(font, c.text, s)), c.lines);
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    auto unwrapped = LayoutText(font, c.text, s);
    EXPECT_EQ(unwrapped.lines.size(),
              c.text.empty() ? 0 : 1 + std::count(c.text.begin(), c.text.end(), '\n'));
  }
}

TEST(TextLayoutTest, RealFontWrapsByItsOwnAdvances) {
  auto font = OpenFontFile(kFontFile);
  ASSERT_TRUE(font);
  // Chinese characters are one em wide: four of them fill a 160 wide line at size 40.
  EXPECT_FLOAT_EQ(font->Advance(U'材', 40), 40);
  TextGenerationSettings s = Box(160, 1000, 40);
  EXPECT_EQ(LinesOf(LayoutText(*font, "材料不足材料不足", s)),
            (std::vector<std::string>{"材料不足", "材料不足"}));
  // Latin letters are narrower: more of them fit the same line, broken at spaces.
  auto latin = LayoutText(*font, "cook the noodles", s);
  EXPECT_EQ(LinesOf(latin), (std::vector<std::string>{"cook the", "noodles"}));
  for (const auto& line : latin.lines) EXPECT_LE(line.width, 160);
}

// However narrow the line, the lines put together again are the text: no cut splits a
// character and none is lost (only the spaces a line breaks at).
TEST(TextLayoutTest, CutsNeverSplitACharacter) {
  const std::string text = "中文和English混排，\U0001F600 ok 超越了全国0% 的玩家";
  const std::u32string all = DecodeUtf8(text);
  std::u32string noSpaces;
  for (char32_t c : all)
    if (c != ' ') noSpaces.push_back(c);
  auto font = OpenFontFile(kFontFile);
  ASSERT_TRUE(font);
  for (Font* f : {static_cast<Font*>(font.get()), &BitmapFont::Instance()}) {
    for (float width = 5; width <= 400; width += 15) {
      SCOPED_TRACE(f->name() + " at width " + std::to_string(width));
      auto layout = LayoutText(*f, text, Box(width, 10000, 30));
      std::u32string joined;
      for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        std::u32string line = DecodeUtf8(layout.LineText(i));
        EXPECT_EQ(line.find(kUtf8Replacement), std::u32string::npos);
        for (char32_t c : line)
          if (c != ' ') joined.push_back(c);
      }
      EXPECT_EQ(joined, noSpaces);
      EXPECT_EQ(layout.codePoints.size(), all.size());
    }
  }
}

struct AlignCase {
  TextAnchor alignment;
  float x0, x1;  // where the 20 and the 40 wide lines start
  float top;     // the top of the first line
};

TEST(TextLayoutTest, NineAlignmentsPlaceTheBlockAndEachLine) {
  // Two lines, 20 and 40 wide, 40 high together, in a 200 x 100 rectangle at (10, 50).
  const AlignCase cases[] = {
      {TextAnchor::UpperLeft, 10, 10, 150},     {TextAnchor::UpperCenter, 100, 90, 150},
      {TextAnchor::UpperRight, 190, 170, 150},  {TextAnchor::MiddleLeft, 10, 10, 120},
      {TextAnchor::MiddleCenter, 100, 90, 120}, {TextAnchor::MiddleRight, 190, 170, 120},
      {TextAnchor::LowerLeft, 10, 10, 90},      {TextAnchor::LowerCenter, 100, 90, 90},
      {TextAnchor::LowerRight, 190, 170, 90},
  };
  Font& font = BitmapFont::Instance();
  const float ascent = font.Ascent(20);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    TextGenerationSettings s = Box(200, 100);
    s.rect = Rect(10, 50, 200, 100);
    s.alignment = c.alignment;
    auto layout = LayoutText(font, "ab\ncdef", s);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].origin, Vector2(c.x0, c.top - ascent));
    EXPECT_EQ(layout.lines[1].origin, Vector2(c.x1, c.top - 20 - ascent));
  }
}

struct VerticalCase {
  VerticalWrapMode mode;
  float lineSpacing;
  TextAnchor alignment;
  std::size_t lines;
  float top;
};

TEST(TextLayoutTest, TruncateShowsTheLinesThatFitAndOverflowShowsAll) {
  // Three lines in a 50 high rectangle.
  const VerticalCase cases[] = {
      {VerticalWrapMode::Truncate, 1, TextAnchor::UpperLeft, 2, 50},
      {VerticalWrapMode::Overflow, 1, TextAnchor::UpperLeft, 3, 50},
      {VerticalWrapMode::Overflow, 1, TextAnchor::MiddleLeft, 3, 55},
      {VerticalWrapMode::Overflow, 1, TextAnchor::LowerLeft, 3, 60},
      {VerticalWrapMode::Truncate, 0.5f, TextAnchor::UpperLeft, 3, 50},
      {VerticalWrapMode::Truncate, 1, TextAnchor::LowerLeft, 2, 40},
  };
  Font& font = BitmapFont::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " spacing " +
                 std::to_string(c.lineSpacing));
    TextGenerationSettings s = Box(100, 50);
    s.verticalOverflow = c.mode;
    s.lineSpacing = c.lineSpacing;
    s.alignment = c.alignment;
    auto layout = LayoutText(font, "a\nb\nc", s);
    ASSERT_EQ(layout.lines.size(), c.lines);
    EXPECT_FLOAT_EQ(layout.lineHeight, 20 * c.lineSpacing);
    EXPECT_FLOAT_EQ(layout.lines[0].origin.y, c.top - font.Ascent(20));
  }
  // A rectangle lower than one line shows nothing.
  EXPECT_TRUE(LayoutText(font, "a", Box(100, 19)).lines.empty());
}

struct BestFitCase {
  const char* name;
  std::string text;
  float width, height;
  HorizontalWrapMode wrap;
  int minSize, maxSize;
  int chosen;
};

TEST(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
  const BestFitCase cases[] = {
      // Ten characters of half the size in 100 x 30: the width limits the size to 20.
      {"by width", "abcdefghij", 100, 30, HorizontalWrapMode::Overflow, 5, 40, 20},
      {"by height", "abcdefghij", 1000, 30, HorizontalWrapMode::Overflow, 5, 40, 30},
      {"up to the maximum", "ab", 1000, 1000, HorizontalWrapMode::Overflow, 5, 40, 40},
      // Wrapped into two lines of "aaaa" until a word no longer fits a line.
      {"wrapping", "aaaa aaaa", 100, 100, HorizontalWrapMode::Wrap, 10, 100, 50},
      {"nothing fits: the minimum", "abcdefghij", 10, 10, HorizontalWrapMode::Wrap, 12, 40, 12},
      {"maximum below the minimum", "ab", 1000, 1000, HorizontalWrapMode::Wrap, 30, 20, 30},
  };
  Font& font = BitmapFont::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextGenerationSettings s = Box(c.width, c.height, 3);
    s.horizontalOverflow = c.wrap;
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = c.minSize;
    s.resizeTextMaxSize = c.maxSize;
    auto layout = LayoutText(font, c.text, s);
    EXPECT_EQ(layout.fontSize, c.chosen);
    EXPECT_FLOAT_EQ(layout.lineHeight, static_cast<float>(c.chosen));
  }
}

// Best fit with the real font, through the component: the size it picks fits, one more does not.
TEST(TextLayoutTest, BestFitWithTheRealFontFillsTheRectangle) {
  auto font = OpenFontFile(kFontFile);
  ASSERT_TRUE(font);
  auto fits = [&font](const TextGenerationSettings& s) {
    auto layout = LayoutText(*font, kBeat, s);
    auto all = s;
    all.verticalOverflow = VerticalWrapMode::Overflow;
    auto every = LayoutText(*font, kBeat, all);
    bool wide = false;
    for (const auto& line : every.lines) wide = wide || line.width > s.rect.width;
    return !wide && layout.lines.size() == every.lines.size();
  };
  for (Vector2 size : {Vector2{300, 60}, Vector2{300, 200}, Vector2{900, 100}}) {
    SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
    TextGenerationSettings s = Box(size.x, size.y);
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 10;
    s.resizeTextMaxSize = 120;
    int chosen = LayoutText(*font, kBeat, s).fontSize;
    EXPECT_GT(chosen, 10);
    EXPECT_LT(chosen, 120);
    TextGenerationSettings fixed = Box(size.x, size.y, chosen);
    EXPECT_TRUE(fits(fixed));
    fixed.fontSize = chosen + 1;
    EXPECT_FALSE(fits(fixed));
  }
}

// A text on the screen, drawn with the font file unless the test says otherwise.
struct TextScene {
  SceneRegistry scenes;
  std::unique_ptr<testing::TestApp> app;

  Text* Label(const std::string& name, Vector2 position, Vector2 size, const std::string& text,
              int fontSize = 60) {
    Text* t =
        testing::MakeRect(name, SceneObject::Find("Canvas"), position, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = Color::white();
    return t;
  }
  void Start() {
    scenes.Register("Texts", 0, [] { testing::MakeCanvas(); });
    app = std::make_unique<testing::TestApp>(&scenes);
    app->Start();
  }
  static bool Lit(Color32 c) { return c.r > 128; }
};
struct TextSceneTest : ::testing::Test, TextScene {};

// The ink inside a box of the frame (screen pixels, y up).
struct Ink {
  int count = 0;
  std::vector<bool> mask;
};

Ink InkIn(int width, const std::vector<uint8_t>& rgba, int x0, int y0, int w, int h) {
  Ink ink;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      bool lit = rgba[(static_cast<std::size_t>(y) * width + x) * 4] > 128;
      ink.mask.push_back(lit);
      ink.count += lit;
    }
  return ink;
}

TEST_F(TextSceneTest, AScreenshotShowsTheChineseCharactersAsGlyphs) {
  Start();
  ASSERT_EQ(FontLibrary::Default().name(), kFontName);
  Text* t = Label("Toast", {0, 300}, {900, 300}, std::string(kShortage) + "\n" + kBeat);
  std::string png = app->dataDir() + "/texts.png";
  std::string error;
  ASSERT_TRUE(SaveScreenshot(png, &error)) << error;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  ASSERT_TRUE(ReadPng(png, w, h, rgba, &error)) << error;
  ASSERT_EQ(w, 1080);

  // Each character's advance, one em from below its baseline up, on the screen.
  const TextLayout& layout = t->layout();
  ASSERT_EQ(layout.lines.size(), 2u);
  Vector3 origin = t->transform().position();
  std::vector<Ink> glyphs;
  for (const TextLine& line : layout.lines) {
    float x = origin.x + line.origin.x;
    for (int i = line.start; i < line.start + line.length; ++i) {
      char32_t cp = layout.codePoints[i];
      float advance = FontLibrary::Default().Advance(cp, 60);
      if (cp != ' ') {
        int bx = static_cast<int>(std::floor(x)),
            by = static_cast<int>(origin.y + line.origin.y - 12);
        glyphs.push_back(InkIn(w, rgba, bx, by, static_cast<int>(std::ceil(advance)), 60));
        EXPECT_GT(glyphs.back().count, 60 * advance / 20) << EncodeUtf8(std::u32string(1, cp));
      }
      x += advance;
    }
  }
  ASSERT_EQ(glyphs.size(), 4u + 10u);
  // Real glyphs, not one box for every character: no two Chinese characters look the same.
  for (std::size_t a = 0; a < glyphs.size(); ++a) {
    for (std::size_t b = a + 1; b < glyphs.size(); ++b) {
      if (glyphs[a].mask.size() == glyphs[b].mask.size()) {
        EXPECT_NE(glyphs[a].mask, glyphs[b].mask) << a << " and " << b;
      }
    }
  }

  // A few strokes of 不 (third character): the top bar across most of the em, the stem in the
  // middle of the lower half, and nothing in its lower left corner.
  const TextLine& first = layout.lines[0];
  int left = static_cast<int>(origin.x + first.origin.x) + 120;
  int baseline = static_cast<int>(origin.y + first.origin.y);
  auto px = [&](int x, int y) { return rgba[(static_cast<std::size_t>(y) * w + x) * 4] > 128; };
  int bar = -1;
  for (int y = baseline + 30; y < baseline + 60 && bar < 0; ++y) {
    int run = 0;
    for (int x = left; x < left + 60; ++x) run += px(x, y);
    if (run >= 42) bar = y;
  }
  EXPECT_GE(bar, 0) << "no top bar";
  int stem = 0;
  for (int x = left + 25; x < left + 35; ++x) stem += px(x, baseline + 10);
  EXPECT_GE(stem, 3);
  EXPECT_FALSE(px(left + 8, baseline + 8));
  // Nothing is drawn outside the text's rectangle.
  EXPECT_EQ(InkIn(w, rgba, 0, 0, 1080, 1000).count, 0);
  EXPECT_EQ(InkIn(w, rgba, 0, 1420, 1080, 500).count, 0);
}

TEST_F(TextSceneTest, AlignmentPutsTheInkInTheRightPartOfTheRectangle) {
  Start();
  // A 400 x 400 rectangle centred on the screen: pixels 340..740 x 760..1160.
  Text* t = Label("Label", {0, 0}, {400, 400}, "材", 60);
  struct Case {
    TextAnchor alignment;
    Vector2 inkCentre;
  };
  for (Case c :
       {Case{TextAnchor::UpperLeft, {370, 1130}}, Case{TextAnchor::MiddleCenter, {540, 960}},
        Case{TextAnchor::LowerRight, {710, 790}}, Case{TextAnchor::UpperRight, {710, 1130}},
        Case{TextAnchor::LowerLeft, {370, 790}}}) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    t->alignment = c.alignment;
    RenderTexture& f = SoftwareRenderer::RenderScreenFrame();
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 700; y < 1220; ++y)
      for (int x = 300; x < 780; ++x)
        if (Lit(f.GetPixel32(x, y))) sx += x, sy += y, ++n;
    ASSERT_GT(n, 200);
    // The ink's centre lies within a few pixels of the em's centre.
    EXPECT_NEAR(sx / n, c.inkCentre.x, 8);
    EXPECT_NEAR(sy / n, c.inkCentre.y, 12);
  }
}

TEST_F(TextSceneTest, PreferredSizesFollowTheFontAndTheWrapping) {
  Start();
  Text* t = Label("Label", {0, 0}, {100, 400}, "材料\n材料不足", 40);
  const float line = FontLibrary::Default().LineHeight(40);
  EXPECT_FLOAT_EQ(t->preferredWidth(), 160);
  // Wrapped at the 100 wide rectangle: "材料", "材料", "不足".
  EXPECT_FLOAT_EQ(t->preferredHeight(), 3 * line);
  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_FLOAT_EQ(t->preferredHeight(), 2 * line);
  t->lineSpacing = 1.5f;
  EXPECT_FLOAT_EQ(t->preferredHeight(), 3 * line);
  t->text = "";
  EXPECT_EQ(t->preferredWidth(), 0);
  EXPECT_EQ(t->preferredHeight(), 0);
}

// The glyphs are rasterised once per font and size: later frames, other strings of the same
// characters and a copy of the text rasterise nothing.
TEST_F(TextSceneTest, FramesThatDrawTheSameGlyphsRasteriseNothing) {
  Start();
  Font& font = FontLibrary::Default();
  ASSERT_EQ(font.name(), kFontName);
  font.ClearCache();
  const int before = font.rasterizedGlyphs();
  Text* toast = Label("Toast", {0, 300}, {900, 200}, kShortage);
  Label("Beat", {0, -300}, {900, 200}, kBeat);
  SoftwareRenderer::RenderScreenFrame();
  const int first = font.rasterizedGlyphs();
  EXPECT_EQ(first - before, 4 + 10);  // a space needs no bitmap
  app->Frames(3);
  SoftwareRenderer::RenderScreenFrame();
  EXPECT_EQ(font.rasterizedGlyphs(), first);
  toast->text = "不足材料";
  SoftwareRenderer::RenderScreenFrame();
  EXPECT_EQ(font.rasterizedGlyphs(), first);
  SceneObject* copy = app->engine().Instantiate(toast->gameObject(), toast->gameObject()->parent());
  copy->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
  SoftwareRenderer::RenderScreenFrame();
  EXPECT_EQ(font.rasterizedGlyphs(), first);
  toast->text = "不足材料!";
  SoftwareRenderer::RenderScreenFrame();
  EXPECT_EQ(font.rasterizedGlyphs(), first + 1);
  // The copy keeps showing its own string.
  EXPECT_EQ(copy->GetComponent<Text>()->layout().LineText(0), "不足材料");
  EXPECT_NE(copy->GetComponent<Text>()->mainTexture(), toast->mainTexture());
  // Another size is another set of bitmaps.
  toast->fontSize = 30;
  SoftwareRenderer::RenderScreenFrame();
  EXPECT_EQ(font.rasterizedGlyphs(), first + 1 + 5);
}

struct FallbackCase {
  const char* name;
  bool garbage;  // a file that is there but is no font
  const char* reason;
};

TEST(TextFallbackTest, WithoutAFontFileTextsUseTheBitmapFontAndSaySoOnce) {
  for (FallbackCase c : {FallbackCase{"missing", false, "(no such file)"},
                         FallbackCase{"not a font", true, "(not a font file)"}}) {
    SCOPED_TRACE(c.name);
    TextScene scene;
    scene.Start();
    std::string path = scene.app->dataDir() + "/font.ttf";
    if (c.garbage) std::ofstream(path) << "this is no font";
    testing::ScopedFontFiles files({path});
    // A 600 x 240 label at font size 120 whose top-left corner is at (240, 1380).
    Text* a = scene.Label("A", {0, 300}, {600, 240}, "I", 120);
    scene.Label("B", {0, -300}, {600, 240}, kShortage, 120);
    SoftwareRenderer::RenderScreenFrame();
    scene.app->Frames(2);
    RenderTexture& f = SoftwareRenderer::RenderScreenFrame();
    EXPECT_EQ(scene.app->LogCount("No font file found"), 1);
    EXPECT_TRUE(scene.app->Logged("No font file found: " + path + " " + c.reason +
                                  "; texts use the built-in bitmap font"));
    EXPECT_EQ(&FontLibrary::Default(), &BitmapFont::Instance());
    // The bitmap font's metrics and its capital I: a stem in the middle cell column.
    EXPECT_EQ(a->preferredWidth(), 60);
    EXPECT_TRUE(TextScene::Lit(f.GetPixel32(240 + 5 + 25, 1380 - 18 - 36 - 6)));
    EXPECT_FALSE(TextScene::Lit(f.GetPixel32(240 + 5 + 5, 1380 - 18 - 36 - 6)));
  }
}

TEST_F(TextSceneTest, TheFirstFontFileThatOpensIsUsed) {
  testing::ScopedFontFiles files({"/nonexistent/font.ttf", kFontFile});
  Start();
  Label("A", {0, 0}, {600, 240}, kShortage);
  SoftwareRenderer::RenderScreenFrame();
  EXPECT_EQ(FontLibrary::Default().name(), kFontName);
  EXPECT_FALSE(app->Logged("No font file found"));
}

}  // namespace
}  // namespace gb
