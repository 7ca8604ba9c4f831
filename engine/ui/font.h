#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace gb {

// The texels that glyphs are drawn into: width x height, row 0 at the bottom. A glyph raises
// each texel's alpha to its own coverage, so overlapping glyph boxes do not darken each other.
struct GlyphTarget {
  Color32* texels = nullptr;
  int width = 0;
  int height = 0;
  void Cover(int x, int y, uint8_t alpha) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t& a = texels[static_cast<std::size_t>(y) * width + x].a;
    if (alpha > a) a = alpha;
  }
};

// A typeface that texts are measured and drawn with. Sizes are font sizes (the em, in canvas
// units); y grows upwards.
class Font {
 public:
  virtual ~Font() = default;
  virtual const std::string& name() const = 0;

  // The pen's move after the code point.
  virtual float Advance(char32_t codePoint, int size) = 0;
  // Baseline to baseline at line spacing 1.
  virtual float LineHeight(int size) = 0;
  // From the top of a line down to its baseline.
  virtual float Ascent(int size) = 0;
  // The glyph's ink around its pen position on the baseline.
  virtual Rect GlyphBounds(char32_t codePoint, int size) = 0;
  // Draws the glyph with its pen at (x, baseline), in texels of the target.
  virtual void DrawGlyph(char32_t codePoint, int size, float x, float baseline,
                         GlyphTarget& target) = 0;

  // Glyph bitmaps made so far: each code point once per size while they stay cached.
  virtual int rasterizedGlyphs() const { return 0; }
  // Forgets the cached glyph bitmaps.
  virtual void ClearCache() {}
};

// Where texts find their font: the first font file of the search paths that opens, found at
// the first text that is measured or drawn. Without one, texts use the built-in bitmap font and
// the log says so once.
class FontLibrary {
 public:
  static Font& Default();
  // Changes whenever Default() may name another font, so that texts drawn with the old one
  // are drawn again.
  static uint64_t generation();
  // The font files that Debian's fonts-wqy-microhei installs (Latin and simplified Chinese).
  static std::vector<std::string> DefaultSearchPaths();
  static const std::vector<std::string>& searchPaths();
  // Replaces the font files to try; the next text looks its font up again.
  static void SetSearchPaths(std::vector<std::string> paths);
};

}  // namespace gb
