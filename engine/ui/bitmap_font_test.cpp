#include "engine/ui/bitmap_font.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/render_texture.h"
#include "engine/render/software_renderer.h"
#include "engine/testing/ui_test_scene.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"

namespace gb {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};

// A 600 x 240 label centred on the screen (pixels 240..840 x 840..1080) at font size 120: a
// 60 px advance, glyph cells 10 px wide and 12 px high, the first row 18 px below the line
// top, the glyph 5 px in from the left of its advance. A second label sits under a mask one
// advance wide. No font file: the texts use the bitmap font.
struct TextDrawTest : ::testing::Test {
  testing::ScopedFontFiles bitmapFont{{}};
  SceneRegistry scenes;
  std::unique_ptr<testing::TestApp> app;
  Text* label = nullptr;
  Text* clipped = nullptr;

  void SetUp() override {
    scenes.Register("Texts", 0, [] {
      SceneObject* canvas = testing::MakeCanvas();
      Text* t = testing::MakeRect("Label", canvas, {0, 0}, {600, 240})->AddComponent<Text>();
      t->fontSize = 120;
      SceneObject* mask = testing::MakeRect("Mask", canvas, {0, -500}, {60, 240});
      mask->AddComponent<RectMask2D>();
      Text* c = testing::MakeRect("Clipped", mask, {270, 0}, {600, 240})->AddComponent<Text>();
      c->fontSize = 120;
      c->color = Color::white();
      c->text = "II";
    });
    app = std::make_unique<testing::TestApp>(&scenes);
    app->Start();
    label = app->engine().Find("Canvas/Label")->GetComponent<Text>();
    clipped = app->engine().Find("Canvas/Mask/Clipped")->GetComponent<Text>();
  }

  // The frame as the player sees it, drawn by the UI render pass.
  RenderTexture& Frame() { return SoftwareRenderer::RenderScreenFrame(); }
  // The pixel at the centre of a glyph cell of the advance whose top-left corner is `origin`.
  static Color32 CellAt(const RenderTexture& frame, Vector2 origin, int column, int row) {
    int x = static_cast<int>(origin.x) + 5 + 10 * column + 5;
    int y = static_cast<int>(origin.y) - 18 - 12 * row - 6;
    return frame.GetPixel32(x, y);
  }
};

TEST_F(TextDrawTest, CapitalIShowsItsBarsAndStemInTheTextColour) {
  label->text = "I";
  label->color = Color(1, 200 / 255.0f, 0, 1);
  RenderTexture& f = Frame();
  const Color32 lit{255, 200, 0, 255};
  Vector2 o{240, 1080};
  EXPECT_EQ(CellAt(f, o, 2, 3), lit);     // stem
  EXPECT_EQ(CellAt(f, o, 0, 3), kBlack);  // beside the stem
  EXPECT_EQ(CellAt(f, o, 1, 0), lit);     // top bar
  EXPECT_EQ(CellAt(f, o, 1, 1), kBlack);  // under the top bar, beside the stem
  EXPECT_EQ(CellAt(f, o, 3, 6), lit);     // bottom bar
  EXPECT_EQ(CellAt(f, o, 2, 7), kBlack);  // no descender
  EXPECT_EQ(CellAt(f, o, 4, 0), kBlack);
  EXPECT_EQ(f.GetPixel32(240 + 2, 1080 - 18 - 6), kBlack);  // the half blank column on the left
  // A new colour alone shows on the next frame.
  label->color = Color::green();
  EXPECT_EQ(CellAt(Frame(), o, 2, 3), (Color32{0, 255, 0, 255}));
}

// Every cell of a few glyphs, drawn half-transparent: a cell drawn twice would come out brighter.
TEST_F(TextDrawTest, EveryCellMatchesTheGlyphTableAndIsDrawnOnce) {
  label->text = "Hg@";
  label->color = Color(1, 1, 1, 0.5f);
  RenderTexture& f = Frame();
  for (int ci = 0; ci < 3; ++ci) {
    Vector2 o{240.0f + 60 * ci, 1080};
    for (int row = 0; row < BitmapFont::kGlyphRows; ++row) {
      for (int col = 0; col < BitmapFont::kGlyphColumns; ++col) {
        Color32 p = CellAt(f, o, col, row);
        bool lit = BitmapFont::IsLit(static_cast<char32_t>(label->text[ci]), col, row);
        EXPECT_NEAR(p.r, lit ? 128 : 0, 1) << label->text[ci] << " col " << col << " row " << row;
      }
    }
  }
  EXPECT_TRUE(BitmapFont::IsLit('g', 1, 7));  // the descender row is drawn too
}

struct PlacementCase {
  std::string text;
  TextAnchor alignment;
  Vector2 origin;  // top-left corner of the advance holding the last character, an 'I'
  float preferredWidth;
};

TEST_F(TextDrawTest, AlignmentLinesAndWideCharactersPlaceTheGlyphs) {
  const PlacementCase cases[] = {
      {"I", TextAnchor::UpperLeft, {240, 1080}, 60},
      {"I", TextAnchor::UpperRight, {780, 1080}, 60},
      {"I", TextAnchor::LowerCenter, {510, 960}, 60},
      // One Chinese character (three bytes) is one advance.
      {"\xE4\xB8\xAD"
       "I",
       TextAnchor::UpperLeft,
       {300, 1080},
       120},
      {"\xE4\xB8\xAD"
       "I",
       TextAnchor::MiddleCenter,
       {540, 1020},
       120},
      {"\xE4\xB8\xAD\n"
       "I",
       TextAnchor::LowerRight,
       {780, 960},
       60},
      {"  I", TextAnchor::UpperLeft, {360, 1080}, 180},
      // A stray byte is one replacement box.
      {"\xFF"
       "I",
       TextAnchor::UpperLeft,
       {300, 1080},
       120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    label->text = c.text;
    label->alignment = c.alignment;
    label->color = Color::white();
    RenderTexture& f = Frame();
    const Color32 white{255, 255, 255, 255};
    EXPECT_EQ(CellAt(f, c.origin, 2, 3), white);
    EXPECT_EQ(CellAt(f, c.origin, 1, 0), white);
    EXPECT_EQ(CellAt(f, c.origin, 0, 3), kBlack);
    EXPECT_EQ(CellAt(f, c.origin, 4, 3), kBlack);
    EXPECT_EQ(label->preferredWidth(), c.preferredWidth);
  }
}

TEST_F(TextDrawTest, CharactersWithoutAGlyphDrawAnOutlinedBoxEach) {
  label->text = "\xE4\xB8\xAD\xE6\x96\x87";  // two Chinese characters
  label->color = Color::white();
  EXPECT_EQ(label->preferredWidth(), 120);
  RenderTexture& f = Frame();
  const Color32 white{255, 255, 255, 255};
  for (Vector2 o : {Vector2{240, 1080}, Vector2{300, 1080}}) {
    EXPECT_EQ(CellAt(f, o, 0, 3), white);
    EXPECT_EQ(CellAt(f, o, 4, 3), white);
    EXPECT_EQ(CellAt(f, o, 2, 0), white);
    EXPECT_EQ(CellAt(f, o, 2, 6), white);
    EXPECT_EQ(CellAt(f, o, 2, 3), kBlack);
  }
  EXPECT_EQ(CellAt(f, {360, 1080}, 0, 3), kBlack);  // nothing in a third advance
}

TEST_F(TextDrawTest, MasksClipTexts) {
  // The mask spans pixels 510..570 x 340..580: the first 'I' only.
  RenderTexture& f = Frame();
  EXPECT_EQ(CellAt(f, {510, 580}, 2, 3), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(CellAt(f, {570, 580}, 2, 3), kBlack);
  EXPECT_EQ(clipped->preferredWidth(), 120);
}

struct DecodeCase {
  const char* name;
  std::string utf8;
  std::u32string codePoints;
};

TEST(BitmapFontTest, DecodesUtf8AndReplacesInvalidSequences) {
  constexpr char32_t R = BitmapFont::kReplacement;
  const DecodeCase cases[] = {
      {"ascii", "Taps: 1", U"Taps: 1"},
      {"chinese", "\xE4\xB8\xAD\xE6\x96\x87", {0x4E2D, 0x6587}},
      {"two bytes", "caf\xC3\xA9", {'c', 'a', 'f', 0xE9}},
      {"four bytes", "\xF0\x9F\x98\x80!", {0x1F600, '!'}},
      {"stray continuation",
       "A\x80"
       "B",
       {'A', R, 'B'}},
      {"invalid lead", "\xFF\xFE", {R, R}},
      {"truncated at the end", "A\xE4\xB8", {'A', R}},
      {"truncated before ascii",
       "\xE4\xB8"
       "A",
       {R, 'A'}},
      {"overlong", "\xC0\xAF", {R, R}},
      {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
      {"surrogate", "\xED\xA0\x80", {R, R, R}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"largest", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
      {"empty", "", U""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BitmapFont::DecodeUtf8(c.utf8), c.codePoints) << c.name;
  }
}

TEST(BitmapFontTest, OnlyPrintableAsciiHasItsOwnGlyph) {
  EXPECT_TRUE(BitmapFont::HasGlyph(' '));
  EXPECT_TRUE(BitmapFont::HasGlyph('~'));
  EXPECT_FALSE(BitmapFont::HasGlyph(0x7F));
  EXPECT_FALSE(BitmapFont::HasGlyph(0x1F));
  EXPECT_FALSE(BitmapFont::HasGlyph(0x4E2D));
  for (int row = 0; row < BitmapFont::kGlyphRows; ++row)
    for (int col = 0; col < BitmapFont::kGlyphColumns; ++col)
      EXPECT_FALSE(BitmapFont::IsLit(' ', col, row));
  // Distinct printable glyphs (no two drawn alike), the box unlike any of them.
  for (char32_t a = 33; a <= 127; ++a) {
    for (char32_t b = a + 1; b <= 127; ++b) {
      bool same = true;
      for (int row = 0; row < BitmapFont::kGlyphRows && same; ++row)
        for (int col = 0; col < BitmapFont::kGlyphColumns && same; ++col)
          same = BitmapFont::IsLit(a, col, row) == BitmapFont::IsLit(b, col, row);
      EXPECT_FALSE(same) << static_cast<int>(a) << " and " << static_cast<int>(b);
    }
  }
}

}  // namespace
}  // namespace gb
