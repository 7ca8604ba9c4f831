#include "engine/ui/text.h"

#include <algorithm>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace gb {

GB_DEFINE_CLASS(Text) {}

namespace {

// Code points per line; a continuation byte starts no character.
std::vector<std::vector<bool>> Lines(const std::string& s) {
  std::vector<std::vector<bool>> lines(1);  // visible flag per character
  for (unsigned char ch : s) {
    if ((ch & 0xC0) == 0x80) continue;
    if (ch == '\n') {
      lines.emplace_back();
      continue;
    }
    if (ch == '\r') continue;
    lines.back().push_back(ch != ' ' && ch != '\t');
  }
  return lines;
}

}  // namespace

float Text::preferredWidth() const {
  std::size_t widest = 0;
  for (auto& line : Lines(text)) widest = std::max(widest, line.size());
  return static_cast<float>(widest) * fontSize * kAdvance;
}

float Text::preferredHeight() const {
  if (text.empty()) return 0;
  return static_cast<float>(Lines(text).size()) * fontSize * lineSpacing;
}

void Text::OnPopulateMesh(VertexHelper& vh) const {
  vh.Clear();
  RectTransform* rt = rectTransform();
  if (!rt || text.empty()) return;
  Rect r = rt->rect();
  auto lines = Lines(text);
  float advance = fontSize * kAdvance;
  float lineHeight = fontSize * lineSpacing;
  float blockHeight = lineHeight * lines.size();
  int a = static_cast<int>(alignment);
  float hAlign = (a % 3) * 0.5f;         // 0 left, 0.5 centre, 1 right
  float vAlign = 1.0f - (a / 3) * 0.5f;  // 1 upper, 0.5 middle, 0 lower
  float top = r.yMin() + (r.height - blockHeight) * vAlign + blockHeight;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    float width = lines[li].size() * advance;
    float left = r.xMin() + (r.width - width) * hAlign;
    float lineTop = top - li * lineHeight;
    for (std::size_t ci = 0; ci < lines[li].size(); ++ci) {
      if (!lines[li][ci]) continue;
      float x = left + ci * advance;
      // A glyph block: most of the advance, the cap height of the line.
      AddQuad(vh, {x + advance * 0.1f, lineTop - fontSize * 0.85f},
              {x + advance * 0.9f, lineTop - fontSize * 0.15f}, color, {0, 0}, {1, 1});
    }
  }
}

}  // namespace gb
