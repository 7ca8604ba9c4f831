#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/shape2d.h"

namespace gb {

class Rigidbody2D;

// Base of the 2D colliders. The world shape follows the object's transform (position,
// rotation about z, lossy scale) at every physics step and query; the layer is the object's.
// A collider takes part while it is enabled, its object is active in the hierarchy and its
// attached body (if any) is simulated.
class Collider2D : public Component {
  GB_CLASS(Collider2D, Component)
 public:
  Collider2D();
  Collider2D(const Collider2D& other);

  bool isTrigger = false;
  Vector2 offset;  // local offset of the shape from the object's pivot

  // The nearest Rigidbody2D on this object or a parent; null for a static collider.
  Rigidbody2D* attachedRigidbody() const;
  // World axis-aligned bounds of the shape.
  Rect bounds() const;
  // Whether the world point lies inside the shape or on its edge (false while not taking part).
  bool OverlapPoint(Vector2 point) const;
  // Whether the last physics step found this collider in contact (trigger or collision) with
  // the other one.
  bool IsTouching(const Collider2D* other) const;
  bool IsTouchingLayers(int layerMask = -1) const;
  // Enabled, on an active object, with a simulated body if it has one.
  bool takesPart() const;
  // The same, with the attached body it looked up (null when it did not get that far).
  bool takesPart(Rigidbody2D*& body) const;

  // The shape in world space, from the transform as it is now.
  virtual Shape2D WorldShape() const = 0;

  // Creation order: contacts and callbacks run in this order.
  uint64_t physicsId() const { return physicsId_; }

  void OnDestroy() override;

 private:
  friend class Physics2DModule;
  void Register();
  uint64_t physicsId_ = 0;
};

}  // namespace gb
