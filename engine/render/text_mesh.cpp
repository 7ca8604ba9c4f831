/*
 * Draws a text as a flat quad that carries a picture of its glyphs. Draw measures the font size on
 * the screen, picks a raster step for it and renews the picture kept in drawn_ only when the text,
 * the font or a layout setting has changed. It then scales the quad back to local units and sends
 * it to the painter as two triangles. Layout serves both this path and localRect, so the picture
 * and the measured block hang on the same pivot.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/render/render_view.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/glyph_picture.h"

namespace gb {

GB_DEFINE_CLASS(TextMesh) {}

// The fields are listed by hand: a new public field must be added here or copies lose its value.
// drawn_ keeps its default, so a copy makes its own picture.
TextMesh::TextMesh(const TextMesh& other)
    : Component(other),
      text(other.text),
      color(other.color),
      fontSize(other.fontSize),
      characterSize(other.characterSize),
      lineSpacing(other.lineSpacing),
      anchor(other.anchor),
      alignment(other.alignment) {}

int TextMesh::FontPixels() const {
  return fontSize > 0 ? std::min(fontSize, TextGenerationSettings::kMaxFontSize) : kDefaultFontSize;
}

TextLayout TextMesh::Layout(int rasterSize) const {
  TextGenerationSettings s;
  s.fontSize = rasterSize;
  s.lineSpacing = lineSpacing;
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  // Relies on TextAnchor counting in rows of three. Anchor 4 with Right alignment gives 1 * 3 + 2
  // = 5, while a block 80 wide still starts at -40, as the anchor's own column is 1.
  int row = static_cast<int>(anchor) / 3, column = static_cast<int>(alignment);
  s.alignment = static_cast<TextAnchor>(row * 3 + column);
  Font& font = FontLibrary::Default();
  // The block is as wide as its widest line; the anchor's column says which part of it sits
  // on the pivot. A rectangle without height puts its top, middle or bottom there.
  float width = PreferredTextWidth(font, text, s);
  float left = -width * 0.5f * static_cast<float>(static_cast<int>(anchor) % 3);
  s.rect = Rect(left, 0, width, 0);
  return LayoutText(font, text, s);
}

Rect TextMesh::localRect() const {
  TextLayout layout = Layout(FontPixels());
  // Without lines the infinite start values below would end up in the result.
  if (layout.lines.empty()) return Rect();
  float top = -INFINITY, bottom = INFINITY, left = INFINITY, right = -INFINITY;
  Font& font = FontLibrary::Default();
  float ascent = font.Ascent(layout.fontSize);
  for (const TextLine& line : layout.lines) {
    top = std::max(top, line.origin.y + ascent);
    bottom = std::min(bottom, line.origin.y + ascent - layout.lineHeight);
    left = std::min(left, line.origin.x);
    right = std::max(right, line.origin.x + line.width);
  }
  // A font pixel is a tenth of characterSize: at 1, a line box 20 pixels high measures 2 units.
  float unit = characterSize / 10;
  return Rect::MinMaxRect(left * unit, bottom * unit, right * unit, top * unit);
}

Bounds TextMesh::WorldBounds(const Matrix4x4& localToWorld) const {
  Rect r = localRect();
  Bounds b(localToWorld.MultiplyPoint3x4({r.xMin(), r.yMin(), 0}), {});
  // Under a rotation any corner can be the outermost, so two opposite ones would not be enough.
  b.Encapsulate(localToWorld.MultiplyPoint3x4({r.xMin(), r.yMax(), 0}));
  b.Encapsulate(localToWorld.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}));
  b.Encapsulate(localToWorld.MultiplyPoint3x4({r.xMax(), r.yMin(), 0}));
  return b;
}

namespace {

// Glyphs are rasterised near the size they appear on the screen, in steps, so that a text
// that moves a little is not drawn again.
int RasterSizeFor(float screenPixels) {
  // 40 screen pixels take step 48; above 256 the largest picture is stretched.
  static const int kSteps[] = {8, 12, 16, 24, 32, 48, 64, 96, 128, 192, 256};
  for (int s : kSteps)
    if (screenPixels <= s) return s;
  return kSteps[std::size(kSteps) - 1];
}

}  // namespace

void TextMesh::Draw(const RenderView& view, Painter& painter, const Matrix4x4& localToWorld) const {
  if (text.empty() || !(characterSize > 0)) return;
  Matrix4x4 toCamera = view.worldToCamera * localToWorld;
  // The font size in local units, by default 16 * 1 / 10 = 1.6. Its projected length sets the
  // raster step.
  float em = FontPixels() * characterSize / 10;
  Vector3 a = toCamera.MultiplyPoint3x4(Vector3::zero());
  Vector3 b = toCamera.MultiplyPoint3x4({0, em, 0});
  if (!view.orthographic && (a.z < view.nearClip || b.z < view.nearClip)) return;
  Vector3 pa = view.CameraToPixel(a), pb = view.CameraToPixel(b);
  int raster = RasterSizeFor(Vector2(pb.x - pa.x, pb.y - pa.y).magnitude());

  uint64_t generation = FontLibrary::generation();
  // fontSize, characterSize, color and the matrix are not compared: they act only through the
  // raster step, the scale of the quad or the tint.
  if (!drawn_.valid || drawn_.text != text || drawn_.fontGeneration != generation ||
      drawn_.rasterSize != raster || drawn_.lineSpacing != lineSpacing || drawn_.anchor != anchor ||
      drawn_.alignment != alignment) {
    Drawn d;
    d.valid = true;
    d.text = text;
    d.fontGeneration = generation;
    d.rasterSize = raster;
    d.lineSpacing = lineSpacing;
    d.anchor = anchor;
    d.alignment = alignment;
    GlyphPicture picture =
        GlyphPicture::Draw(FontLibrary::Default(), Layout(raster), std::move(drawn_.texture));
    d.texture = std::move(picture.texture);
    d.quad = picture.quad;
    drawn_ = std::move(d);
  }
  // A missing texture is remembered as well, so the layout is not repeated until one of the
  // compared values changes.
  if (!drawn_.texture) return;

  float unit = em / raster;  // local units a raster pixel
  const Rect& q = drawn_.quad;
  const Vector3 local[4] = {{q.xMin() * unit, q.yMin() * unit, 0},
                            {q.xMin() * unit, q.yMax() * unit, 0},
                            {q.xMax() * unit, q.yMax() * unit, 0},
                            {q.xMax() * unit, q.yMin() * unit, 0}};
  const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  Vector2 pixel[4];
  float depth[4], w[4];
  for (int k = 0; k < 4; ++k) {
    Vector3 c = toCamera.MultiplyPoint3x4(local[k]);
    if (!view.orthographic && c.z < view.nearClip) return;
    Vector3 p = view.CameraToPixel(c);
    pixel[k] = {p.x, p.y};
    depth[k] = view.DepthOf(c);
    // The reciprocal depth goes to the painter only for a perspective view; 0 replaces it where
    // the division would fail.
    w[k] = c.z != 0 ? 1 / c.z : 0;
  }
  const int tris[2][3] = {{0, 1, 2}, {0, 2, 3}};
  for (const auto& t : tris) {
    Vector2 p[3] = {pixel[t[0]], pixel[t[1]], pixel[t[2]]};
    Vector2 u[3] = {uv[t[0]], uv[t[1]], uv[t[2]]};
    float d[3] = {depth[t[0]], depth[t[1]], depth[t[2]]};
    float ww[3] = {w[t[0]], w[t[1]], w[t[2]]};
    // Transparent glyph boxes must not hide what is drawn after them.
    painter.DrawTriangleDepth(p, d, view.orthographic ? nullptr : ww, view.depth, false,
                              drawn_.texture.get(), u, color);
  }
}

}  // namespace gb
