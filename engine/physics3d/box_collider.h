#pragma once

#include "engine/physics3d/collider.h"

namespace gb {

// A box of `size` around `center`, in the object's local space (scaled and turned with it).
class BoxCollider : public PrimitiveCollider {
  GB_CLASS(BoxCollider, PrimitiveCollider)
 public:
  Vector3 size = Vector3::one();

  Bounds bounds() const override;
  bool Raycast(const Ray& ray, RaycastHit& hitInfo,
               float maxDistance = std::numeric_limits<float>::infinity()) const override;
  ColliderShape WorldShape() const override;
};

}  // namespace gb
