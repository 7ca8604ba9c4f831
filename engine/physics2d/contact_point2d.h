#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace gb {

class Collider2D;

// One point of a 2D contact, as seen by the receiving collider (`otherCollider`).
struct ContactPoint2D {
  Vector2 point;                  // world position
  Vector2 normal;                 // unit, pointing away from `collider` towards the receiver
  float separation = 0;           // negative: penetration depth at this point
  Ref<Collider2D> collider;       // the incoming (other) collider
  Ref<Collider2D> otherCollider;  // the receiver's own collider
};

}  // namespace gb
