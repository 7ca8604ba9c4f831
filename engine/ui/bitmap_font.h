#pragma once

#include <string>
#include <string_view>

namespace gb {

// The built-in font of UI texts: hand-drawn 5 × 8 cell glyphs for printable ASCII (32–126),
// seven rows above the baseline and one for descenders. Every other code point shows as an
// outlined box, so text in other scripts still takes its place on screen.
class BitmapFont {
 public:
  static constexpr int kGlyphColumns = 5;
  static constexpr int kGlyphRows = 8;
  // Cell columns per character advance: the glyph and one blank column between neighbours.
  static constexpr int kCellColumns = 6;
  // What an invalid UTF-8 sequence decodes to.
  static constexpr char32_t kReplacement = 0xFFFD;

  // Code points of a UTF-8 string. Each maximal invalid subsequence (stray continuation byte,
  // truncated, overlong or surrogate sequence, value past U+10FFFF) becomes one kReplacement.
  static std::u32string DecodeUtf8(std::string_view utf8);

  // True for the code points with a drawn glyph of their own (printable ASCII).
  static bool HasGlyph(char32_t codePoint);
  // Whether the cell is lit in the glyph (or box) that draws the code point; row 0 is the top.
  static bool IsLit(char32_t codePoint, int column, int row);
};

}  // namespace gb
