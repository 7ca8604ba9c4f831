#pragma once

#include <limits>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/ray.h"

namespace gb {

struct RaycastHit;

// Base of the 3D colliders. The world shape follows the object's transform at every query; the
// layer is the object's. A collider takes part while it is enabled on an active object (the
// physics module lists those, so queries visit only them).
class Collider : public Component {
  GB_CLASS(Collider, Component)
 public:
  // World axis-aligned bounds of the shape.
  virtual Bounds bounds() const { return Bounds(transform().position(), {}); }
  // The nearest front-face hit of this collider alone along the ray within maxDistance.
  virtual bool Raycast(const Ray& ray, RaycastHit& hitInfo,
                       float maxDistance = std::numeric_limits<float>::infinity()) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace gb
