/*
 * Stores a box as centre and half size and derives corners and full size on demand. Both
 * Encapsulate overloads grow the corners and write them back through SetMinMax, which keeps the
 * two fields consistent.
 */
#pragma once

#include "engine/math/vector3.h"

namespace gb {

// Axis-aligned box by centre and extents (half the size).
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr void SetSize(Vector3 s) { extents = s * 0.5f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  // extents comes first because the centre is computed from it: corners (0, 0, 0) and (4, 2, 2)
  // give extents (2, 1, 1) and centre (2, 1, 1).
  constexpr void SetMinMax(Vector3 mn, Vector3 mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
  }
  // Edges inclusive.
  constexpr bool Contains(Vector3 p) const {
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
  }
  // Boxes that merely touch count as intersecting, matching Contains.
  constexpr bool Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
           a1.z >= b0.z;
  }
  constexpr void Encapsulate(Vector3 p) {
    SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p));
  }
  constexpr void Encapsulate(const Bounds& b) {
    SetMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
  }
  // amount is added to the full size, so Expand(2) moves each face by 1.
  constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }

  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace gb
