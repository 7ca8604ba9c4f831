#pragma once

#include "engine/math/vector3.h"

namespace gb {

// A half-line from origin along direction (kept normalised).
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  constexpr Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace gb
