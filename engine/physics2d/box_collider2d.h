#pragma once

#include "engine/physics2d/collider2d.h"

namespace gb {

// A rectangle of `size` in local units centred on `offset`; rotated and scaled by the transform.
class BoxCollider2D : public Collider2D {
  GB_CLASS(BoxCollider2D, Collider2D)
 public:
  Vector2 size{1, 1};

  Shape2D WorldShape() const override;
};

}  // namespace gb
