#pragma once

#include "engine/physics2d/collider2d.h"

namespace gb {

// A circle; the world radius is radius * max(|scale x|, |scale y|) of the lossy scale.
class CircleCollider2D : public Collider2D {
  GB_CLASS(CircleCollider2D, Collider2D)
 public:
  float radius = 0.5f;

  Shape2D WorldShape() const override;
};

}  // namespace gb
