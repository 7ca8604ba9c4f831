#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font.h"
#include "engine/ui/utf8.h"

namespace gb {

namespace {

// Widths within this of the line still fit (sums of float advances).
constexpr float kSlack = 1e-3f;

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t';
}

// Scripts written without spaces between words: a line may break before or after any of these.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, punctuation, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

// Closing and opening punctuation stay with the word they follow or precede.
bool NoBreakBefore(char32_t c) {
  return std::u32string_view(
             U",.!?;:)]}%\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015"
             U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D"
             U"\u2019\u201D\u2026")
             .find(c) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t c) {
  return std::u32string_view(
             U"([{\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B"
             U"\u2018\u201C")
             .find(c) != std::u32string_view::npos;
}

std::u32string CodePoints(std::string_view text) {
  std::u32string cps = DecodeUtf8(text);
  std::erase(cps, U'\r');
  return cps;
}

int ClampSize(int size) {
  return std::clamp(size, 0, TextGenerationSettings::kMaxFontSize);
}

struct Breaker {
  Font& font;
  const std::u32string& cps;
  int size;
  std::vector<float> advance;

  Breaker(Font& f, const std::u32string& c, int s) : font(f), cps(c), size(s) {
    advance.reserve(cps.size());
    for (char32_t cp : cps) advance.push_back(cp == '\n' ? 0 : font.Advance(cp, size));
  }

  float Width(int from, int to) const {
    float w = 0;
    for (int i = from; i < to; ++i) w += advance[i];
    return w;
  }

  // Lines from "\n" breaks and, when wrapping, from the width; each at least one character
  // wide when its paragraph has one.
  std::vector<TextLine> Lines(bool wrap, float maxWidth) const {
    std::vector<TextLine> lines;
    const int n = static_cast<int>(cps.size());
    if (n == 0) return lines;
    int i = 0;
    for (;;) {
      int paragraphEnd = i;
      while (paragraphEnd < n && cps[paragraphEnd] != '\n') ++paragraphEnd;
      int s = i;
      do {
        int end = paragraphEnd, next = paragraphEnd;
        if (wrap) BreakAt(s, paragraphEnd, maxWidth, end, next);
        int shown = end;
        if (end != paragraphEnd)  // the spaces a line breaks at are not part of it
          while (shown > s && IsSpace(cps[shown - 1])) --shown;
        lines.push_back({s, shown - s, Width(s, shown), {}});
        s = next;
      } while (s < paragraphEnd);
      if (paragraphEnd >= n) break;
      i = paragraphEnd + 1;
    }
    return lines;
  }

  // Where the line from `s` ends (`end`) and the next one starts (`next`), when it is too wide.
  void BreakAt(int s, int paragraphEnd, float maxWidth, int& end, int& next) const {
    float w = 0;
    int candidate = -1;  // the line may end before this character
    bool ink = false;
    for (int j = s; j < paragraphEnd; ++j) {
      char32_t c = cps[j];
      bool afterInk = j > s && !IsSpace(cps[j - 1]);
      if (IsSpace(c)) {  // spaces may hang past the edge
        if (afterInk) candidate = j;
        w += advance[j];
        continue;
      }
      char32_t prev = j > s ? cps[j - 1] : 0;
      if (afterInk && (IsCjk(c) || IsCjk(prev)) && !NoBreakBefore(c) && !NoBreakAfter(prev))
        candidate = j;
      if (ink && w + advance[j] > maxWidth + kSlack) {
        end = candidate > s ? candidate : j;
        next = end;
        while (next < paragraphEnd && IsSpace(cps[next])) ++next;
        return;
      }
      w += advance[j];
      ink = true;
    }
  }
};

bool Wraps(const TextGenerationSettings& s) {
  return s.horizontalOverflow == HorizontalWrapMode::Wrap;
}

// The whole text inside the rectangle at this size.
bool Fits(Font& font, const std::u32string& cps, int size, const TextGenerationSettings& s) {
  Breaker b(font, cps, size);
  auto lines = b.Lines(Wraps(s), s.rect.width);
  for (const auto& line : lines)
    if (line.width > s.rect.width + kSlack) return false;
  return lines.size() * font.LineHeight(size) * s.lineSpacing <= s.rect.height + kSlack;
}

int BestFit(Font& font, const std::u32string& cps, const TextGenerationSettings& s) {
  int lo = std::max(1, ClampSize(s.resizeTextMinSize));
  int hi = std::max(lo, ClampSize(s.resizeTextMaxSize));
  if (!Fits(font, cps, lo, s)) return lo;
  // Advances and line heights grow with the size, so the sizes that fit are those up to one.
  while (lo < hi) {
    int mid = lo + (hi - lo + 1) / 2;
    if (Fits(font, cps, mid, s))
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

}  // namespace

std::string TextLayout::LineText(std::size_t line) const {
  if (line >= lines.size()) return {};
  const TextLine& l = lines[line];
  return EncodeUtf8(std::u32string_view(codePoints).substr(l.start, l.length));
}

TextLayout LayoutText(Font& font, std::string_view text, const TextGenerationSettings& s) {
  TextLayout layout;
  layout.codePoints = CodePoints(text);
  int size = ClampSize(s.resizeTextForBestFit ? BestFit(font, layout.codePoints, s) : s.fontSize);
  layout.fontSize = size;
  if (size <= 0 || layout.codePoints.empty()) return layout;
  layout.lineHeight = font.LineHeight(size) * s.lineSpacing;
  Breaker b(font, layout.codePoints, size);
  layout.lines = b.Lines(Wraps(s), s.rect.width);
  if (s.verticalOverflow == VerticalWrapMode::Truncate) {
    std::size_t fit = 0;
    while (fit < layout.lines.size() && (fit + 1) * layout.lineHeight <= s.rect.height + kSlack)
      ++fit;
    layout.lines.resize(fit);
  }
  const Rect& r = s.rect;
  int a = static_cast<int>(s.alignment);
  float hAlign = (a % 3) * 0.5f;         // 0 left, 0.5 centre, 1 right
  float vAlign = 1.0f - (a / 3) * 0.5f;  // 1 upper, 0.5 middle, 0 lower
  float blockHeight = layout.lineHeight * layout.lines.size();
  float top = r.yMin() + (r.height - blockHeight) * vAlign + blockHeight;
  float ascent = font.Ascent(size);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    TextLine& line = layout.lines[i];
    line.origin = {r.xMin() + (r.width - line.width) * hAlign,
                   top - i * layout.lineHeight - ascent};
  }
  return layout;
}

float PreferredTextWidth(Font& font, std::string_view text, const TextGenerationSettings& s) {
  std::u32string cps = CodePoints(text);
  Breaker b(font, cps, ClampSize(s.fontSize));
  float widest = 0;
  for (const auto& line : b.Lines(false, 0)) widest = std::max(widest, line.width);
  return widest;
}

float PreferredTextHeight(Font& font, std::string_view text, const TextGenerationSettings& s) {
  std::u32string cps = CodePoints(text);
  int size = ClampSize(s.fontSize);
  Breaker b(font, cps, size);
  return b.Lines(Wraps(s), s.rect.width).size() * font.LineHeight(size) * s.lineSpacing;
}

}  // namespace gb
