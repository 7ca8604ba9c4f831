#pragma once

#include "engine/physics3d/collider.h"

namespace gb {

// An upright capsule around `center`: `height` from end to end along the object's up (y) axis,
// `radius` around it. The height scales with the object's y scale, the radius with the larger of
// its x and z scales; a height below twice the radius makes a ball.
class CapsuleCollider : public PrimitiveCollider {
  GB_CLASS(CapsuleCollider, PrimitiveCollider)
 public:
  float radius = 0.5f;
  float height = 2;

  Bounds bounds() const override;
  bool Raycast(const Ray& ray, RaycastHit& hitInfo,
               float maxDistance = std::numeric_limits<float>::infinity()) const override;
  ColliderShape WorldShape() const override;
};

}  // namespace gb
