#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"

namespace gb {

GB_DEFINE_CLASS(Text) {}

namespace {

// White texels whose alpha is the glyph coverage, so the vertex colour tints them.
class CoverageTexture final : public Texture {
 public:
  CoverageTexture(int width, int height)
      : Texture(width, height),
        texels(static_cast<std::size_t>(width) * height, Color32{255, 255, 255, 0}) {
    name = "Text glyphs";
    filterMode = FilterMode::Bilinear;
    wrapMode = TextureWrapMode::Clamp;
  }
  const Color32* sampledTexels() const override { return texels.data(); }
  // Clears the coverage for new glyphs; samplers see a change.
  void Reuse() {
    std::fill(texels.begin(), texels.end(), Color32{255, 255, 255, 0});
    Updated();
  }
  std::vector<Color32> texels;
};

// Larger textures are not drawn (a runaway size or rectangle, not a text a player reads).
constexpr double kMaxTexels = 4096.0 * 4096.0;

template <class Fn>
void ForEachGlyph(Font& font, const TextLayout& layout, Fn&& fn) {
  for (const TextLine& line : layout.lines) {
    float x = line.origin.x;
    for (int i = line.start; i < line.start + line.length; ++i) {
      char32_t cp = layout.codePoints[i];
      fn(cp, x, line.origin.y);
      x += font.Advance(cp, layout.fontSize);
    }
  }
}

}  // namespace

TextGenerationSettings Text::Settings() const {
  TextGenerationSettings s;
  s.fontSize = fontSize;
  s.lineSpacing = lineSpacing;
  s.alignment = alignment;
  s.horizontalOverflow = horizontalOverflow;
  s.verticalOverflow = verticalOverflow;
  s.resizeTextForBestFit = resizeTextForBestFit;
  s.resizeTextMinSize = resizeTextMinSize;
  s.resizeTextMaxSize = resizeTextMaxSize;
  if (RectTransform* rt = rectTransform()) s.rect = rt->rect();
  return s;
}

Font& Text::font() const {
  return FontLibrary::Default();
}

float Text::preferredWidth() const {
  return PreferredTextWidth(font(), text, Settings());
}

float Text::preferredHeight() const {
  return PreferredTextHeight(font(), text, Settings());
}

const TextLayout& Text::layout() const {
  return Update().layout;
}

const Text::Drawn& Text::Update() const {
  Font& f = font();
  TextGenerationSettings s = Settings();
  uint64_t generation = FontLibrary::generation();
  if (drawn_.valid && drawn_.fontGeneration == generation && drawn_.text == text &&
      drawn_.settings == s)
    return drawn_;
  Drawn d;
  d.valid = true;
  d.text = text;
  d.fontGeneration = generation;
  d.settings = s;
  d.layout = LayoutText(f, text, s);
  // The ink of every shown glyph, with a texel to spare for the rounding of pen positions.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  ForEachGlyph(f, d.layout, [&](char32_t cp, float x, float y) {
    Rect b = f.GlyphBounds(cp, d.layout.fontSize);
    if (b.width <= 0 || b.height <= 0) return;
    x0 = std::min(x0, x + b.xMin()), x1 = std::max(x1, x + b.xMax());
    y0 = std::min(y0, y + b.yMin()), y1 = std::max(y1, y + b.yMax());
  });
  if (x0 < x1 && y0 < y1 && std::isfinite(x0 + x1 + y0 + y1)) {
    double left = std::floor(x0) - 1, bottom = std::floor(y0) - 1;
    double w = std::ceil(x1) + 1 - left, h = std::ceil(y1) + 1 - bottom;
    if (w * h <= kMaxTexels) {
      int tw = static_cast<int>(w), th = static_cast<int>(h);
      std::shared_ptr<CoverageTexture> texture;
      // A texture nobody else holds (no copy of this text) is drawn over again.
      if (auto old = std::static_pointer_cast<CoverageTexture>(drawn_.texture);
          old && old.use_count() == 2 && old->width() == tw && old->height() == th) {
        drawn_.texture.reset();
        texture = std::move(old);
        texture->Reuse();
      } else {
        texture = std::make_shared<CoverageTexture>(tw, th);
      }
      GlyphTarget target{texture->texels.data(), texture->width(), texture->height()};
      float ox = static_cast<float>(left), oy = static_cast<float>(bottom);
      ForEachGlyph(f, d.layout, [&](char32_t cp, float x, float y) {
        f.DrawGlyph(cp, d.layout.fontSize, x - ox, y - oy, target);
      });
      d.quad = Rect(ox, oy, static_cast<float>(w), static_cast<float>(h));
      d.texture = std::move(texture);
    }
  }
  drawn_ = std::move(d);
  return drawn_;
}

const Texture* Text::mainTexture() const {
  if (text.empty()) return nullptr;
  return Update().texture.get();
}

void Text::OnPopulateMesh(VertexHelper& vh) const {
  vh.Clear();
  if (!rectTransform() || text.empty()) return;
  const Drawn& d = Update();
  if (!d.texture) return;
  AddQuad(vh, d.quad.min(), d.quad.max(), color, {0, 0}, {1, 1});
}

}  // namespace gb
