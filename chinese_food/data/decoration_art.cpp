/*
 * Draws decoration pictures as filled polygons and keeps them for reuse. A request is first looked
 * up by shape, size and colour; on a miss the shape's outline is computed in unit-square
 * coordinates, y upwards, and filled at the asked size. Dots skip the outline and use a circle
 * sprite. Equal requests share one sprite, so a change made to it shows wherever it is used.
 */
#include "chinese_food/data/decoration_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/placeholder_art.h"

namespace wok {

namespace {

using Shape = DecorationArt::Shape;

// `n` points round the centre of the unit square at radius r(i, angle), from the top.
template <class Radius>
std::vector<gb::Vector2> Round(int n, Radius r) {
  std::vector<gb::Vector2> pts;
  for (int i = 0; i < n; ++i) {
    float a = gb::Mathf::PI * 2 * i / n + gb::Mathf::PI / 2;
    float k = r(i, a);
    pts.push_back({0.5f + k * std::cos(a), 0.5f + k * std::sin(a)});
  }
  return pts;
}

std::vector<gb::Vector2> Outline(Shape shape) {
  switch (shape) {
    case Shape::Star:
      // Even points are the five tips, odd ones the notches between them.
      return Round(10, [](int i, float) { return i % 2 ? 0.2f : 0.48f; });
    case Shape::Flower:
      // Six petals of 12 points each; the radius swings between 0.24 and 0.48 and starts in a
      // notch, as the cosine of 6 * 90 degrees is -1.
      return Round(72, [](int, float a) { return 0.36f + 0.12f * std::cos(6 * a); });
    case Shape::Heart: {
      std::vector<gb::Vector2> pts;
      for (int i = 0; i < 64; ++i) {
        float t = gb::Mathf::PI * 2 * i / 64;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        pts.push_back({0.5f + x / 34, 0.47f + y / 34});
      }
      return pts;
    }
    case Shape::Sprinkle:
      // A short slanted rod.
      return {{0.22f, 0.30f}, {0.30f, 0.22f}, {0.78f, 0.70f}, {0.70f, 0.78f}};
    case Shape::Cookie:
    case Shape::CookieCoat: {
      // A lens with a fold pressed into the middle of its top; the coat is its left end.
      const float right = shape == Shape::Cookie ? 0.95f : 0.42f;
      auto top = [](float x) {
        // The dip is full at x = 0.5, where the top falls from 0.80 to 0.58, and gone at 0.36 and
        // 0.64.
        float fold = std::max(0.0f, 1 - std::abs(x - 0.5f) / 0.14f);
        return 0.38f + 0.42f * std::sin(gb::Mathf::PI * (x - 0.05f) / 0.9f) - 0.22f * fold;
      };
      auto bottom = [](float x) {
        return 0.38f - 0.26f * std::sin(gb::Mathf::PI * (x - 0.05f) / 0.9f);
      };
      std::vector<gb::Vector2> pts;
      const int n = 36;
      // Along the bottom to the right, then back along the top, so that the edge does not cross
      // itself; the coat closes with a straight cut at 0.42.
      for (int i = 0; i <= n; ++i) {
        float x = 0.05f + (right - 0.05f) * i / n;
        pts.push_back({x, bottom(x)});
      }
      for (int i = n; i >= 0; --i) {
        float x = 0.05f + (right - 0.05f) * i / n;
        pts.push_back({x, top(x)});
      }
      return pts;
    }
    case Shape::Dot:
      break;
  }
  return {};
}

}  // namespace

std::shared_ptr<gb::Sprite> DecorationArt::Picture(Shape shape, int size, gb::Color color) {
  static std::map<std::tuple<int, int, float, float, float, float>, std::shared_ptr<gb::Sprite>>
      cache;
  auto key = std::make_tuple(static_cast<int>(shape), size, color.r, color.g, color.b, color.a);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  std::shared_ptr<gb::Sprite> s =
      shape == Shape::Dot ? gb::PlaceholderArt::CircleSprite(size, size, color)
                          : gb::PlaceholderArt::PolygonSprite(size, size, Outline(shape), color);
  cache[key] = s;
  return s;
}

}  // namespace wok
