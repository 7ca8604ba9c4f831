/*
 * Rasterises simple shapes into textures by asking a coverage function for the opacity at each
 * texel centre; the curved and polygonal ones take 0.5 minus a signed distance, which gives a soft
 * edge. Finished textures stay in one cache for the whole process, keyed by shape, size,
 * parameters and colour, and centred sprites are kept beside their texture by pixels per unit.
 * Equal requests therefore return the same shared object, and changing a returned texture changes
 * it for every holder. The cache takes no lock, so calls must not overlap between threads.
 */
#include "engine/render/placeholder_art.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace gb {

namespace {

// coverage(x, y) for the texel centre gives 0..1 of the colour's alpha.
template <class Coverage>
std::shared_ptr<Texture2D> Make(int width, int height, Color color, const char* name,
                                Coverage coverage) {
  // Sizes below 1 become 1. Coverage functions that depend on the size must apply the same limit,
  // as the callers below do.
  width = std::max(1, width);
  height = std::max(1, height);
  auto t = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, false);
  t->name = name;
  t->wrapMode = TextureWrapMode::Clamp;
  t->filterMode = FilterMode::Bilinear;
  Color32 c = color;
  // Scales the colour's own alpha: alpha 200 at coverage 0.5 gives 100.
  auto alpha = [&c](float k) { return static_cast<uint8_t>(std::lround(c.a * k)); };
  const uint8_t whole = alpha(1), none = alpha(0);  // most texels
  std::vector<Color32> px(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Distances far from the edge give values well outside 0..1, such as 0.5 + 30 deep inside a
      // shape, so they are clamped before conversion to a byte.
      float k = std::clamp(coverage(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
      // Uncovered texels keep the full colour and lose only alpha, so the soft edge fades without
      // shifting towards black.
      Color32 p = c;
      p.a = k == 1.0f ? whole : k == 0.0f ? none : alpha(k);
      px[static_cast<std::size_t>(y) * width + x] = p;
    }
  }
  t->SetPixels32(px);
  t->Apply();
  return t;
}

// Signed distance (texels, negative inside) to an ellipse, approximated by scaling.
float EllipseDistance(float x, float y, float w, float h) {
  float rx = w * 0.5f, ry = h * 0.5f;
  float dx = (x - rx) / rx, dy = (y - ry) / ry;
  // r is 1 on the outline. Scaling by the smaller radius is exact for a circle but short along the
  // long axis: in a 20 x 10 ellipse, a point 1 texel beyond the right end has r = 1.1 and gets
  // distance 0.5.
  float r = std::sqrt(dx * dx + dy * dy);
  return (r - 1) * std::min(rx, ry);
}

float RoundedBoxDistance(float x, float y, float w, float h, float radius) {
  // A radius over half the shorter side gives fully rounded ends, and a negative one gives square
  // corners.
  radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
  // abs folds the four quadrants into one. q is the offset from the box shrunk by the radius, so
  // both parts are positive only in the corner regions.
  float qx = std::abs(x - w * 0.5f) - (w * 0.5f - radius);
  float qy = std::abs(y - h * 0.5f) - (h * 0.5f - radius);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  // The root measures outside the shrunk box and the min term inside it. For a 10 x 10 box with
  // radius 2, the centre has q = (-3, -3) and distance -3 - 2 = -5.
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Squared distance (texels) from (x, y) to the edge from a to b.
float EdgeDistance2(float x, float y, Vector2 a, Vector2 b) {
  const float ex = b.x - a.x, ey = b.y - a.y;
  const float len2 = ex * ex + ey * ey;
  // t is the position of the nearest point along the edge's line, 0 at a and 1 at b. Repeated
  // corners make an edge of length zero, which is measured as the point a instead of dividing by
  // zero.
  float t = len2 > 0 ? ((x - a.x) * ex + (y - a.y) * ey) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  const float dx = x - (a.x + t * ex), dy = y - (a.y + t * ey);
  return dx * dx + dy * dy;
}

// How much of each texel a closed polygon covers: 0.5 minus the signed distance (texels,
// negative inside by the even-odd rule) to the nearest edge, row by row. Only texels within half
// a texel of an edge need the distance itself; the others are wholly in or out. So a row asks
// only the edges whose box, grown by a texel, reaches it, and inside is the parity of the
// crossings of the row to the right of the texel.
std::vector<float> PolygonCoverage(int width, int height, const std::vector<Vector2>& p) {
  std::vector<float> coverage(static_cast<std::size_t>(width) * height);
  struct Near {
    Vector2 a, b;
    float xMin, xMax;
  };
  std::vector<float> crossings;
  std::vector<Near> near;
  for (int row = 0; row < height; ++row) {
    const float y = row + 0.5f;
    crossings.clear();
    near.clear();
    // j trails i and starts at the last corner, which closes the polygon.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
      const Vector2 a = p[j], b = p[i];
      // The strict comparison on both ends counts a corner lying exactly on the row once when the
      // outline passes through it. Horizontal edges never qualify, so the division has a nonzero
      // divisor.
      if ((a.y > y) != (b.y > y)) crossings.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
      if (std::min(a.y, b.y) - 1 <= y && y <= std::max(a.y, b.y) + 1)
        near.push_back({a, b, std::min(a.x, b.x) - 1, std::max(a.x, b.x) + 1});
    }
    // The sweep below only moves forward, so it needs the crossings from left to right.
    std::sort(crossings.begin(), crossings.end());
    std::size_t passed = 0;  // crossings at or left of the texel
    float* out = coverage.data() + static_cast<std::size_t>(row) * width;
    for (int col = 0; col < width; ++col) {
      const float x = col + 0.5f;
      while (passed < crossings.size() && crossings[passed] <= x) ++passed;
      // With crossings at 2 and 7, the texel at 4.5 has one left to its right and is inside; the
      // one at 8.5 has none and is outside.
      const bool inside = (crossings.size() - passed) % 2 == 1;
      float best2 = std::numeric_limits<float>::max();
      for (const Near& e : near)
        if (e.xMin <= x && x <= e.xMax) best2 = std::min(best2, EdgeDistance2(x, y, e.a, e.b));
      // 0.25 is the square of half a texel, where the ramp reaches 0 or 1 anyway, so the two
      // branches meet without a step. With no near edge, best2 keeps its maximum and also lands
      // here.
      if (best2 >= 0.25f) {
        out[col] = inside ? 1.0f : 0.0f;
      } else {
        float best = std::sqrt(best2);  // the square root keeps the order: the nearest edge's
        // A texel 0.2 inside the edge gets 0.7, and one 0.2 outside gets 0.3.
        out[col] = 0.5f - (inside ? -best : best);
      }
    }
  }
  return coverage;
}

// What a picture is drawn from: its shape and size, then its shape's parameters and colour as
// bits (so that every distinct value is its own picture).
enum class Shape { Solid, Circle, RoundedBox, Ring, Polygon };
// The map needs a consistent order. Integers provide it even for NaN, which as a float would not
// compare equal to itself.
struct PictureKey {
  Shape shape;
  int width, height;
  std::vector<uint32_t> bits;
  auto operator<=>(const PictureKey&) const = default;
};
// The bits hold the parameters, then four colour values, then the corners. The corners come last
// because their number varies.
PictureKey KeyOf(Shape shape, int width, int height, std::initializer_list<float> parameters,
                 Color color, const std::vector<Vector2>& corners = {}) {
  PictureKey key{shape, width, height, {}};
  auto add = [&](float f) { key.bits.push_back(std::bit_cast<uint32_t>(f)); };
  for (float p : parameters) add(p);
  for (float c : {color.r, color.g, color.b, color.a}) add(c);
  for (Vector2 c : corners) add(c.x), add(c.y);
  return key;
}

// Keeps the sprites with the texture they are cut from; the shared pointers here hold both alive
// even when no caller does.
struct Picture {
  std::shared_ptr<Texture2D> texture;
  std::map<uint32_t, std::shared_ptr<Sprite>> sprites;  // by pixels per unit
};

// Finds or draws a picture. The returned reference stays valid because map nodes do not move on
// insertion and nothing is erased. Draw runs before the return, so it may capture the caller's
// arguments by reference.
template <class Draw>
Picture& Cached(PictureKey key, Draw draw) {
  static std::map<PictureKey, Picture> pictures;
  Picture& p = pictures[std::move(key)];
  // A new entry has a null texture, which marks it as not drawn yet; if draw throws, the next
  // request tries again.
  if (!p.texture) p.texture = draw();
  return p;
}

std::shared_ptr<Sprite> SpriteOfPicture(Picture& p, float pixelsPerUnit) {
  // A reference to the map's slot, so the assignment below stores the new sprite for later calls.
  auto& sprite = p.sprites[std::bit_cast<uint32_t>(pixelsPerUnit)];
  if (!sprite) sprite = PlaceholderArt::SpriteOf(p.texture, {0.5f, 0.5f}, pixelsPerUnit);
  return sprite;
}

Picture& SolidPicture(int width, int height, Color color) {
  return Cached(KeyOf(Shape::Solid, width, height, {}, color), [&] {
    return Make(width, height, color, "Solid", [](float, float) { return 1.0f; });
  });
}

Picture& CirclePicture(int width, int height, Color color) {
  return Cached(KeyOf(Shape::Circle, width, height, {}, color), [&] {
    // Measures the shape on the size Make really uses; a width of 0 would otherwise give a zero
    // radius and a division by zero in EllipseDistance.
    float w = static_cast<float>(std::max(1, width)), h = static_cast<float>(std::max(1, height));
    return Make(width, height, color, "Circle",
                [w, h](float x, float y) { return 0.5f - EllipseDistance(x, y, w, h); });
  });
}

Picture& RoundedBoxPicture(int width, int height, float radius, Color color) {
  // The key holds the radius as given, before it is limited, so two oversized radii make two
  // entries with equal pixels.
  return Cached(KeyOf(Shape::RoundedBox, width, height, {radius}, color), [&] {
    float w = static_cast<float>(std::max(1, width)), h = static_cast<float>(std::max(1, height));
    return Make(width, height, color, "RoundedBox", [w, h, radius](float x, float y) {
      return 0.5f - RoundedBoxDistance(x, y, w, h, radius);
    });
  });
}

Picture& PolygonPicture(int width, int height, const std::vector<Vector2>& corners, Color color) {
  return Cached(KeyOf(Shape::Polygon, width, height, {}, color, corners), [&] {
    float w = static_cast<float>(std::max(1, width)), h = static_cast<float>(std::max(1, height));
    std::vector<Vector2> texels;
    texels.reserve(corners.size());
    // Corners are fractions of the picture, so (0.5, 1) in a 64 x 32 texture becomes (32, 32).
    for (Vector2 c : corners) texels.push_back({c.x * w, c.y * h});
    // Fewer than three corners enclose no area and give a fully transparent texture.
    if (texels.size() < 3)
      return Make(width, height, color, "Polygon", [](float, float) { return 0.0f; });
    std::vector<float> coverage = PolygonCoverage(std::max(1, width), std::max(1, height), texels);
    // Has to match the row width in PolygonCoverage, or the lookup would read the wrong texels.
    int stride = std::max(1, width);
    return Make(width, height, color, "Polygon", [&coverage, stride](float x, float y) {
      // Make passes texel centres, and truncation turns them back into indices: 3.5 becomes 3.
      return coverage[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)];
    });
  });
}

}  // namespace

std::shared_ptr<Texture2D> PlaceholderArt::Solid(int width, int height, Color color) {
  return SolidPicture(width, height, color).texture;
}

std::shared_ptr<Texture2D> PlaceholderArt::Circle(int width, int height, Color color) {
  return CirclePicture(width, height, color).texture;
}

std::shared_ptr<Texture2D> PlaceholderArt::RoundedBox(int width, int height, float radius,
                                                      Color color) {
  return RoundedBoxPicture(width, height, radius, color).texture;
}

std::shared_ptr<Texture2D> PlaceholderArt::Ring(int width, int height, float thickness,
                                                Color color) {
  auto draw = [&] {
    float w = static_cast<float>(std::max(1, width)), h = static_cast<float>(std::max(1, height));
    return Make(width, height, color, "Ring", [w, h, thickness](float x, float y) {
      float d = EllipseDistance(x, y, w, h);
      // The smaller of the outer and inner edge's coverage wins. With thickness 4, d = 0 and d =
      // -4 both give 0.5, d = -2 gives 2.5, clamped to 1, and d = -6 gives -1.5, clamped to 0.
      return std::min(0.5f - d, 0.5f + d + thickness);
    });
  };
  return Cached(KeyOf(Shape::Ring, width, height, {thickness}, color), draw).texture;
}

std::shared_ptr<Texture2D> PlaceholderArt::Polygon(int width, int height,
                                                   const std::vector<Vector2>& corners,
                                                   Color color) {
  return PolygonPicture(width, height, corners, color).texture;
}

// Covers the whole texture with a new sprite on each call; caching happens only in
// SpriteOfPicture. A null texture gives a null sprite.
std::shared_ptr<Sprite> PlaceholderArt::SpriteOf(std::shared_ptr<Texture2D> texture, Vector2 pivot,
                                                 float pixelsPerUnit) {
  if (!texture) return nullptr;
  // The size must be read before the texture pointer is moved away in the next statement.
  Rect r(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  return Sprite::Create(std::move(texture), r, pivot, pixelsPerUnit);
}

// Uses the same key as Solid, so the sprite shares the texture that Solid returns for equal
// arguments.
std::shared_ptr<Sprite> PlaceholderArt::SolidSprite(int width, int height, Color color,
                                                    float pixelsPerUnit) {
  return SpriteOfPicture(SolidPicture(width, height, color), pixelsPerUnit);
}

std::shared_ptr<Sprite> PlaceholderArt::CircleSprite(int width, int height, Color color,
                                                     float pixelsPerUnit) {
  return SpriteOfPicture(CirclePicture(width, height, color), pixelsPerUnit);
}

std::shared_ptr<Sprite> PlaceholderArt::PolygonSprite(int width, int height,
                                                      const std::vector<Vector2>& corners,
                                                      Color color, float pixelsPerUnit) {
  return SpriteOfPicture(PolygonPicture(width, height, corners, color), pixelsPerUnit);
}

// Asking for one box at 50 and at 100 pixels per unit gives two sprites over one texture, drawn
// once.
std::shared_ptr<Sprite> PlaceholderArt::RoundedBoxSprite(int width, int height, float radius,
                                                         Color color, float pixelsPerUnit) {
  return SpriteOfPicture(RoundedBoxPicture(width, height, radius, color), pixelsPerUnit);
}

}  // namespace gb
