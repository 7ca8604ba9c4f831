#include "engine/ui/text.h"

#include <algorithm>
#include <vector>

#include "engine/render/texture_2d.h"
#include "engine/ui/bitmap_font.h"
#include "engine/ui/rect_transform.h"

namespace gb {

GB_DEFINE_CLASS(Text) {}

namespace {

constexpr int kColumns = BitmapFont::kCellColumns;
constexpr int kRows = BitmapFont::kGlyphRows;

// Code points per line. Measuring and drawing both go through here, so the width a layout
// asks for is the width drawn.
std::vector<std::u32string> Lines(const std::string& s) {
  std::vector<std::u32string> lines(1);
  for (char32_t cp : BitmapFont::DecodeUtf8(s)) {
    if (cp == '\n') {
      lines.emplace_back();
    } else if (cp != '\r') {
      lines.back().push_back(cp);
    }
  }
  return lines;
}

bool Blank(char32_t cp) {
  return cp == ' ' || cp == '\t';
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

const Texture2D* Text::UpdateCells() const {
  Color32 c = color;
  if (cells_.texture && cells_.text == text && cells_.color == c) return cells_.texture.get();
  auto lines = Lines(text);
  std::size_t widest = 0;
  for (auto& line : lines) widest = std::max(widest, line.size());
  // Line li takes texel rows from the top down; the blank column closes each advance.
  int w = std::max<int>(1, static_cast<int>(widest) * kColumns);
  int h = static_cast<int>(lines.size()) * kRows;
  std::vector<Color32> texels(static_cast<std::size_t>(w) * h);
  for (std::size_t li = 0; li < lines.size(); ++li) {
    for (std::size_t ci = 0; ci < lines[li].size(); ++ci) {
      char32_t cp = lines[li][ci];
      if (Blank(cp)) continue;
      for (int row = 0; row < kRows; ++row) {
        int y = h - 1 - static_cast<int>(li) * kRows - row;
        for (int col = 0; col < BitmapFont::kGlyphColumns; ++col)
          if (BitmapFont::IsLit(cp, col, row))
            texels[static_cast<std::size_t>(y) * w + ci * kColumns + col] = c;
      }
    }
  }
  auto texture = std::make_shared<Texture2D>(w, h);
  texture->name = "Text cells";
  texture->filterMode = FilterMode::Point;
  texture->wrapMode = TextureWrapMode::Clamp;
  texture->SetPixels32(texels);
  texture->Apply();
  cells_ = {text, c, std::move(texture)};
  return cells_.texture.get();
}

const Texture* Text::mainTexture() const {
  if (text.empty()) return nullptr;
  return UpdateCells();
}

void Text::OnPopulateMesh(VertexHelper& vh) const {
  vh.Clear();
  RectTransform* rt = rectTransform();
  if (!rt || text.empty()) return;
  const Texture2D* cells = UpdateCells();
  float texW = static_cast<float>(cells->width()), texH = static_cast<float>(cells->height());
  Rect r = rt->rect();
  auto lines = Lines(text);
  float advance = fontSize * kAdvance;
  float lineHeight = fontSize * lineSpacing;
  float cellWidth = advance / kColumns;
  float glyphHeight = fontSize * kCellHeight * kRows;
  // The blank column of the advance is split between both sides of the glyph.
  float inset = cellWidth * (kColumns - BitmapFont::kGlyphColumns) * 0.5f;
  float blockHeight = lineHeight * lines.size();
  int a = static_cast<int>(alignment);
  float hAlign = (a % 3) * 0.5f;         // 0 left, 0.5 centre, 1 right
  float vAlign = 1.0f - (a / 3) * 0.5f;  // 1 upper, 0.5 middle, 0 lower
  float top = r.yMin() + (r.height - blockHeight) * vAlign + blockHeight;
  // Texels already carry the colour: a white vertex keeps the renderer off its tinting path.
  Color white = Color::white();
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const std::u32string& line = lines[li];
    auto visible = [](char32_t cp) { return !Blank(cp); };
    auto first = std::find_if(line.begin(), line.end(), visible);
    if (first == line.end()) continue;
    int from = static_cast<int>(first - line.begin());
    int to = static_cast<int>(line.rend() - std::find_if(line.rbegin(), line.rend(), visible));
    float width = line.size() * advance;
    float left = r.xMin() + (r.width - width) * hAlign + inset;
    float glyphTop = top - li * lineHeight - fontSize * kGlyphTop;
    // From the first lit column of the first visible glyph to the last of the last one.
    int u0 = from * kColumns, u1 = (to - 1) * kColumns + BitmapFont::kGlyphColumns;
    float v1 = texH - static_cast<float>(li * kRows);
    AddQuad(vh, {left + u0 * cellWidth, glyphTop - glyphHeight}, {left + u1 * cellWidth, glyphTop},
            white, {u0 / texW, (v1 - kRows) / texH}, {u1 / texW, v1 / texH});
  }
}

}  // namespace gb
