#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace gb {

class Rigidbody;
struct RaycastHit;

// The solid a collider stands for, in world units, around its world centre and turned with its
// object: what the solver simulates.
struct ColliderShape {
  enum class Kind { None, Box, Sphere, Capsule };
  Kind kind = Kind::None;
  Vector3 halfExtents;  // box
  float radius = 0;     // sphere, capsule
  float height = 0;     // capsule: from end to end along the object's up

  float Volume() const;

  friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

// Base of the 3D colliders. The world shape follows the object's transform at every physics
// step and query; the layer is the object's. A collider takes part while it is enabled on an
// active object: the physics module lists those, so steps and queries visit only them.
//
// Colliders with a Rigidbody on their object or a parent (`attachedRigidbody`) move with that
// body and make up its shape; the others stand still where their transform puts them (moving
// the transform moves them). A trigger (`isTrigger`) is never pushed and pushes nothing: it
// reports OnTriggerEnter/Stay/Exit with every collider it overlaps, bodies or not.
class Collider : public Component {
  GB_CLASS(Collider, Component)
 public:
  Collider();
  Collider(const Collider& other);

  bool isTrigger = false;

  // The nearest Rigidbody on this object or a parent (null when none).
  Rigidbody* attachedRigidbody() const;
  // World axis-aligned bounds of the shape.
  virtual Bounds bounds() const { return Bounds(transform().position(), {}); }
  // The nearest hit of this collider alone along the ray within maxDistance, from outside.
  virtual bool Raycast(const Ray& ray, RaycastHit& hitInfo,
                       float maxDistance = std::numeric_limits<float>::infinity()) const;
  // What the solver simulates (Kind::None: nothing, as for a mesh collider).
  virtual ColliderShape WorldShape() const { return {}; }
  // The shape's centre in the object's local space, and in world space.
  virtual Vector3 localCenter() const { return Vector3::zero(); }
  virtual Vector3 worldCenter() const { return transform().position(); }

  // The shape's centre and turn in the frame of a body above it (its object's rotation, world
  // units from its position), through the local transforms in between, so that they stay the
  // same while the body turns in the world.
  void PoseInBody(const Rigidbody& body, Vector3& position, Quaternion& rotation) const;

  // Creation order: contacts and callbacks run in this order.
  uint64_t physicsId() const { return physicsId_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Fills the hit of this collider at that distance along the ray (the normal made unit).
  bool Report(const Ray& ray, float distance, Vector3 normal, RaycastHit& hitInfo) const;

 private:
  uint64_t physicsId_ = 0;
};

// The primitive colliders share a centre in the object's local space.
class PrimitiveCollider : public Collider {
  GB_CLASS(PrimitiveCollider, Collider)
 public:
  Vector3 center;

  Vector3 localCenter() const override { return center; }
  Vector3 worldCenter() const override { return transform().TransformPoint(center); }
};

}  // namespace gb
