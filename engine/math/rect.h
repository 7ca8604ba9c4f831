#pragma once

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace gb {

// Axis-aligned rectangle from (x, y) with width and height; y grows upwards.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height)
      : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect zero() { return {0, 0, 0, 0}; }
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  // Min edges inclusive, max edges exclusive. A negative width or height contains nothing
  // unless allowInverse.
  constexpr bool Contains(Vector2 p, bool allowInverse = false) const {
    Rect r = allowInverse ? Normalized() : *this;
    return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
  }
  // True when the interiors intersect; touching edges do not overlap.
  constexpr bool Overlaps(Rect other, bool allowInverse = false) const {
    Rect a = allowInverse ? Normalized() : *this;
    Rect b = allowInverse ? other.Normalized() : other;
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;

 private:
  // The same area with non-negative width and height.
  constexpr Rect Normalized() const {
    return MinMaxRect(Mathf::Min(xMin(), xMax()), Mathf::Min(yMin(), yMax()),
                      Mathf::Max(xMin(), xMax()), Mathf::Max(yMin(), yMax()));
  }
};

}  // namespace gb
