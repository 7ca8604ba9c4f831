#pragma once

#include <string>
#include <string_view>

#include "engine/ui/utf8.h"

namespace gb {

class Font;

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
  static constexpr char32_t kReplacement = kUtf8Replacement;
  // Per unit of font size: the advance of every code point, the height of a glyph cell, and the
  // distance from the top of a line to the top of its glyphs. A line is one font size high.
  static constexpr float kAdvance = 0.5f;
  static constexpr float kCellHeight = 0.1f;
  static constexpr float kGlyphTop = 0.15f;

  // Code points of a UTF-8 string (see DecodeUtf8).
  static std::u32string DecodeUtf8(std::string_view utf8);

  // True for the code points with a drawn glyph of their own (printable ASCII).
  static bool HasGlyph(char32_t codePoint);
  // Whether the cell is lit in the glyph (or box) that draws the code point; row 0 is the top.
  static bool IsLit(char32_t codePoint, int column, int row);

  // The font texts use when no font file is found. Glyphs are drawn cell by cell at the exact
  // pen position, so at whole-pixel cell sizes each cell covers whole pixels.
  static Font& Instance();
};

}  // namespace gb
