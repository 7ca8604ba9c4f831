#pragma once

#include "engine/physics3d/collider.h"

namespace gb {

// A ball of `radius` around `center`; the radius scales with the largest axis of the object's
// scale.
class SphereCollider : public PrimitiveCollider {
  GB_CLASS(SphereCollider, PrimitiveCollider)
 public:
  float radius = 0.5f;

  Bounds bounds() const override;
  bool Raycast(const Ray& ray, RaycastHit& hitInfo,
               float maxDistance = std::numeric_limits<float>::infinity()) const override;
  ColliderShape WorldShape() const override;
};

}  // namespace gb
