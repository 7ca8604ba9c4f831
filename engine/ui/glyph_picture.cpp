#include "engine/ui/glyph_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace gb {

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

GlyphPicture GlyphPicture::Draw(Font& font, const TextLayout& layout,
                                std::shared_ptr<Texture> reuse) {
  GlyphPicture picture;
  // The ink of every shown glyph, with a texel to spare for the rounding of pen positions.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  ForEachGlyph(font, layout, [&](char32_t cp, float x, float y) {
    Rect b = font.GlyphBounds(cp, layout.fontSize);
    if (b.width <= 0 || b.height <= 0) return;
    x0 = std::min(x0, x + b.xMin()), x1 = std::max(x1, x + b.xMax());
    y0 = std::min(y0, y + b.yMin()), y1 = std::max(y1, y + b.yMax());
  });
  if (!(x0 < x1 && y0 < y1 && std::isfinite(x0 + x1 + y0 + y1))) return picture;
  double left = std::floor(x0) - 1, bottom = std::floor(y0) - 1;
  double w = std::ceil(x1) + 1 - left, h = std::ceil(y1) + 1 - bottom;
  if (w * h > kMaxTexels) return picture;
  int tw = static_cast<int>(w), th = static_cast<int>(h);
  std::shared_ptr<CoverageTexture> texture = std::dynamic_pointer_cast<CoverageTexture>(reuse);
  reuse.reset();
  if (texture && texture.use_count() == 1 && texture->width() == tw && texture->height() == th) {
    texture->Reuse();
  } else {
    texture = std::make_shared<CoverageTexture>(tw, th);
  }
  GlyphTarget target{texture->texels.data(), texture->width(), texture->height()};
  float ox = static_cast<float>(left), oy = static_cast<float>(bottom);
  ForEachGlyph(font, layout, [&](char32_t cp, float x, float y) {
    font.DrawGlyph(cp, layout.fontSize, x - ox, y - oy, target);
  });
  picture.quad = Rect(ox, oy, static_cast<float>(w), static_cast<float>(h));
  picture.texture = std::move(texture);
  return picture;
}

}  // namespace gb
