#include "engine/render/placeholder_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace gb {

namespace {

// coverage(x, y) for the texel centre gives 0..1 of the colour's alpha.
std::shared_ptr<Texture2D> Make(int width, int height, Color color, const char* name,
                                const std::function<float(float, float)>& coverage) {
  width = std::max(1, width);
  height = std::max(1, height);
  auto t = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, false);
  t->name = name;
  t->wrapMode = TextureWrapMode::Clamp;
  t->filterMode = FilterMode::Bilinear;
  Color32 c = color;
  std::vector<Color32> px(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float k = std::clamp(coverage(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
      Color32 p = c;
      p.a = static_cast<uint8_t>(std::lround(c.a * k));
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
  float r = std::sqrt(dx * dx + dy * dy);
  return (r - 1) * std::min(rx, ry);
}

float RoundedBoxDistance(float x, float y, float w, float h, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
  float qx = std::abs(x - w * 0.5f) - (w * 0.5f - radius);
  float qy = std::abs(y - h * 0.5f) - (h * 0.5f - radius);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Signed distance (texels, negative inside) to a closed polygon: the distance to the nearest edge,
// inside by the even-odd rule.
float PolygonDistance(float x, float y, const std::vector<Vector2>& p) {
  float best = std::numeric_limits<float>::max();
  bool inside = false;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    const Vector2 a = p[j], b = p[i];
    const float ex = b.x - a.x, ey = b.y - a.y;
    const float len2 = ex * ex + ey * ey;
    float t = len2 > 0 ? ((x - a.x) * ex + (y - a.y) * ey) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float dx = x - (a.x + t * ex), dy = y - (a.y + t * ey);
    best = std::min(best, std::sqrt(dx * dx + dy * dy));
    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) / (b.y - a.y) * ex) inside = !inside;
  }
  return inside ? -best : best;
}

}  // namespace

std::shared_ptr<Texture2D> PlaceholderArt::Solid(int width, int height, Color color) {
  return Make(width, height, color, "Solid", [](float, float) { return 1.0f; });
}

std::shared_ptr<Texture2D> PlaceholderArt::Circle(int width, int height, Color color) {
  float w = static_cast<float>(std::max(1, width)), h = static_cast<float>(std::max(1, height));
  return Make(width, height, color, "Circle",
              [w, h](float x, float y) { return 0.5f - EllipseDistance(x, y, w, h); });
}

std::shared_ptr<Texture2D> PlaceholderArt::RoundedBox(int width, int height, float radius,
                                                      Color color) {
  float w = static_cast<float>(std::max(1, width)), h = static_cast<float>(std::max(1, height));
  return Make(width, height, color, "RoundedBox", [w, h, radius](float x, float y) {
    return 0.5f - RoundedBoxDistance(x, y, w, h, radius);
  });
}

std::shared_ptr<Texture2D> PlaceholderArt::Ring(int width, int height, float thickness,
                                                Color color) {
  float w = static_cast<float>(std::max(1, width)), h = static_cast<float>(std::max(1, height));
  return Make(width, height, color, "Ring", [w, h, thickness](float x, float y) {
    float d = EllipseDistance(x, y, w, h);
    return std::min(0.5f - d, 0.5f + d + thickness);
  });
}

std::shared_ptr<Texture2D> PlaceholderArt::Polygon(int width, int height,
                                                   const std::vector<Vector2>& corners,
                                                   Color color) {
  float w = static_cast<float>(std::max(1, width)), h = static_cast<float>(std::max(1, height));
  std::vector<Vector2> texels;
  texels.reserve(corners.size());
  for (Vector2 c : corners) texels.push_back({c.x * w, c.y * h});
  if (texels.size() < 3)
    return Make(width, height, color, "Polygon", [](float, float) { return 0.0f; });
  return Make(width, height, color, "Polygon",
              [texels](float x, float y) { return 0.5f - PolygonDistance(x, y, texels); });
}

std::shared_ptr<Sprite> PlaceholderArt::SpriteOf(std::shared_ptr<Texture2D> texture, Vector2 pivot,
                                                 float pixelsPerUnit) {
  if (!texture) return nullptr;
  Rect r(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  return Sprite::Create(std::move(texture), r, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> PlaceholderArt::SolidSprite(int width, int height, Color color,
                                                    float pixelsPerUnit) {
  return SpriteOf(Solid(width, height, color), {0.5f, 0.5f}, pixelsPerUnit);
}

std::shared_ptr<Sprite> PlaceholderArt::CircleSprite(int width, int height, Color color,
                                                     float pixelsPerUnit) {
  return SpriteOf(Circle(width, height, color), {0.5f, 0.5f}, pixelsPerUnit);
}

std::shared_ptr<Sprite> PlaceholderArt::PolygonSprite(int width, int height,
                                                      const std::vector<Vector2>& corners,
                                                      Color color, float pixelsPerUnit) {
  return SpriteOf(Polygon(width, height, corners, color), {0.5f, 0.5f}, pixelsPerUnit);
}

std::shared_ptr<Sprite> PlaceholderArt::RoundedBoxSprite(int width, int height, float radius,
                                                         Color color, float pixelsPerUnit) {
  return SpriteOf(RoundedBox(width, height, radius, color), {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace gb
