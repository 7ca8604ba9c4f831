#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace gb {

// What a 2D ray cast found. Reads as false when nothing was hit.
struct RaycastHit2D {
  Ref<Collider2D> collider;
  Ref<Rigidbody2D> rigidbody;  // the collider's attached body, if any
  Ref<Transform> transform;    // the body's transform, else the collider's
  Vector2 point;               // world point where the ray met the shape
  Vector2 normal;              // surface normal there (opposite the ray when it started inside)
  float distance = 0;          // from the origin to the point
  float fraction = 0;          // distance / cast distance (0 for an unlimited cast)

  explicit operator bool() const { return collider.get() != nullptr; }
};

}  // namespace gb
