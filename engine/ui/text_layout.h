#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace gb {

class Font;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Wrap: lines break at spaces and next to CJK characters to stay inside the rectangle's width
// (a word longer than a line is broken where it reaches the edge). Overflow: lines break only
// at "\n".
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate: only the lines that fit wholly inside the rectangle's height are shown.
enum class VerticalWrapMode { Truncate, Overflow };

// What a text is laid out with: the Text component's fields and its rectangle.
struct TextGenerationSettings {
  static constexpr int kMaxFontSize = 300;

  int fontSize = 14;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  // The largest size from resizeTextMinSize to resizeTextMaxSize at which the whole text fits
  // the rectangle (the smallest when none does), instead of fontSize.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  Rect rect;

  friend bool operator==(const TextGenerationSettings&, const TextGenerationSettings&) = default;
};

struct TextLine {
  int start = 0;   // index of its first code point in TextLayout::codePoints
  int length = 0;  // code points it shows (a line broken at spaces ends before them)
  float width = 0;
  Vector2 origin;  // the pen at the line's start, on its baseline, in the rectangle's space
};

// Where the characters of a text go. Everything counts code points, never bytes.
struct TextLayout {
  std::u32string codePoints;    // the text without carriage returns
  std::vector<TextLine> lines;  // the lines shown, from the top
  int fontSize = 0;             // the size drawn with (the best fit when asked)
  float lineHeight = 0;         // baseline to baseline

  // The characters of a shown line, as UTF-8.
  std::string LineText(std::size_t line) const;
};

TextLayout LayoutText(Font& font, std::string_view text, const TextGenerationSettings& settings);
// The width of the widest line when nothing wraps, at the settings' fontSize.
float PreferredTextWidth(Font& font, std::string_view text, const TextGenerationSettings& settings);
// The height of every line, wrapped as the settings say, at the settings' fontSize.
float PreferredTextHeight(Font& font, std::string_view text,
                          const TextGenerationSettings& settings);

}  // namespace gb
