/*
 * Implements Font on a single FreeType face. OpenFontFile opens and checks the face, then passes
 * it with its library to a FreeTypeFont, which releases both. Measuring scales font-unit metrics
 * cached per code point, while drawing and ink bounds use bitmaps cached per code point and size.
 * Both caches fill during use without a lock, so calls on one font must not overlap.
 */
#include "engine/ui/freetype_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gb {

namespace {

struct Glyph {
  int left = 0, top = 0;  // bitmap's top-left corner from the pen on the baseline, y up
  int width = 0, rows = 0;
  std::vector<uint8_t> coverage;  // rows from the top
};

struct Metric {
  FT_UInt index = 0;
  FT_Fixed advance = 0;  // font units
};

class FreeTypeFont final : public Font {
 public:
  FreeTypeFont(FT_Library library, FT_Face face, std::string name)
      : library_(library), face_(face), name_(std::move(name)) {
    // The fallback keeps the later divisions by the em size away from zero.
    unitsPerEm_ = face_->units_per_EM > 0 ? face_->units_per_EM : 2048;
    ascender_ = face_->ascender;
    // The descender is negative below the baseline, so ascender 1900 and descender -500 need 2400;
    // a smaller height in the font, say 2000, is raised to that.
    lineHeight_ = std::max<long>(face_->height, face_->ascender - face_->descender);
  }
  ~FreeTypeFont() override {
    // The face belongs to the library and must be released before it.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }

  const std::string& name() const override { return name_; }

  float Advance(char32_t cp, int size) override {
    // An advance of 1024 in an em of 2048 at size 20 moves the pen by 10.
    return static_cast<float>(MetricOf(cp).advance) * size / unitsPerEm_;
  }
  float LineHeight(int size) override {
    return static_cast<float>(lineHeight_) * size / unitsPerEm_;
  }
  float Ascent(int size) override { return static_cast<float>(ascender_) * size / unitsPerEm_; }

  Rect GlyphBounds(char32_t cp, int size) override {
    const Glyph& g = GlyphOf(cp, size);
    // The rectangle starts at its bottom edge: top 12 with 15 rows gives y -3, below the baseline.
    return Rect(static_cast<float>(g.left), static_cast<float>(g.top - g.rows),
                static_cast<float>(g.width), static_cast<float>(g.rows));
  }

  void DrawGlyph(char32_t cp, int size, float x, float baseline, GlyphTarget& target) override {
    const Glyph& g = GlyphOf(cp, size);
    // Whole texels keep the hinted stems crisp.
    int x0 = static_cast<int>(std::lround(x)) + g.left;
    int top = static_cast<int>(std::lround(baseline)) + g.top;
    // Clips the columns to the target: x0 -3 starts at column 3, and x0 95 with glyph width 10 in
    // a target 100 wide stops before column 5.
    int c0 = std::max(0, -x0), c1 = std::min(g.width, target.width - x0);
    for (int r = 0; r < g.rows; ++r) {
      // Bitmap rows run downwards and target rows upwards, so with top 12 row 0 lands on y 11.
      int y = top - 1 - r;
      if (y < 0 || y >= target.height || c0 >= c1) continue;
      const uint8_t* src = g.coverage.data() + static_cast<std::size_t>(r) * g.width;
      Color32* dst = target.texels + static_cast<std::size_t>(y) * target.width + x0;
      // Whole texels at a time: every texel is white, so the larger word has the larger alpha.
      for (int c = c0; c < c1; ++c) {
        uint32_t have, want = (static_cast<uint32_t>(src[c]) << 24) | 0x00FFFFFFu;
        std::memcpy(&have, dst + c, 4);
        uint32_t word = want > have ? want : have;
        std::memcpy(static_cast<void*>(dst + c), &word, 4);
      }
    }
  }

  int rasterizedGlyphs() const override { return rasterized_; }
  // Metrics stay, as they do not depend on size, and the rasterized count keeps growing when
  // glyphs are made again.
  void ClearCache() override { glyphs_.clear(); }

 private:
  const Metric& MetricOf(char32_t cp) {
    if (cp == '\t') cp = ' ';
    auto it = metrics_.find(cp);
    if (it != metrics_.end()) return it->second;
    Metric m;
    m.index = FT_Get_Char_Index(face_, cp);
    // Unscaled loading returns font units, so one entry serves every size; a failed query counts
    // as no advance.
    if (FT_Get_Advance(face_, m.index, FT_LOAD_NO_SCALE, &m.advance) != 0) m.advance = 0;
    return metrics_.emplace(cp, m).first->second;
  }

  const Glyph& GlyphOf(char32_t cp, int size) {
    // Size fills the upper 32 bits and the code point the lower, so no two pairs share a key.
    uint64_t key = (static_cast<uint64_t>(size) << 32) | cp;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    // Blanks, sizes below 1 and failed loads leave the glyph empty, and it is cached too, so they
    // are not tried again.
    if (size > 0 && cp != ' ' && cp != '\t' && SetSize(size) &&
        FT_Load_Glyph(face_, MetricOf(cp).index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
      const FT_Bitmap& b = face_->glyph->bitmap;
      if (b.pixel_mode == FT_PIXEL_MODE_GRAY && b.buffer) {
        g.left = face_->glyph->bitmap_left;
        g.top = face_->glyph->bitmap_top;
        g.width = static_cast<int>(b.width);
        g.rows = static_cast<int>(b.rows);
        g.coverage.resize(static_cast<std::size_t>(g.width) * g.rows);
        for (int r = 0; r < g.rows; ++r) {
          // Rows are copied singly because the pitch may exceed the width. A negative pitch is
          // read from the far end: with 3 rows and pitch -8, the top row starts at byte 16.
          const unsigned char* src =
              b.pitch >= 0 ? b.buffer + r * b.pitch : b.buffer + (g.rows - 1 - r) * -b.pitch;
          std::copy(src, src + g.width,
                    g.coverage.begin() + static_cast<std::ptrdiff_t>(r) * g.width);
        }
      }
      ++rasterized_;
    }
    return glyphs_.emplace(key, std::move(g)).first->second;
  }

  bool SetSize(int size) {
    // The face holds one pixel size at a time, so it is set again only when the size changes.
    if (size == currentSize_) return true;
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size)) != 0) return false;
    currentSize_ = size;
    return true;
  }

  FT_Library library_;
  FT_Face face_;
  std::string name_;
  long unitsPerEm_ = 2048, ascender_ = 0, lineHeight_ = 0;
  int currentSize_ = 0;
  int rasterized_ = 0;
  std::unordered_map<char32_t, Metric> metrics_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace

std::unique_ptr<Font> OpenFontFile(const std::string& path, std::string* error) {
  auto fail = [error](std::string why) -> std::unique_ptr<Font> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return fail("FreeType cannot start");
  FT_Face face = nullptr;
  FT_Error e = FT_New_Face(library, path.c_str(), 0, &face);
  if (e != 0) {
    FT_Done_FreeType(library);
    return fail(e == FT_Err_Cannot_Open_Resource ? "no such file" : "not a font file");
  }
  // Glyphs are requested at any size and by Unicode code point, so a face lacking either ability
  // is refused.
  if (!FT_IS_SCALABLE(face) || FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return fail("no scalable Unicode face");
  }
  std::string name = face->family_name ? face->family_name : path;
  return std::make_unique<FreeTypeFont>(library, face, std::move(name));
}

}  // namespace gb
