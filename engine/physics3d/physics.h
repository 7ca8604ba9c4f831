#pragma once

#include <limits>

#include "engine/core/static_value.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/capsule_collider.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/raycast_hit.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"

namespace gb {

// Settings and queries of the current engine's 3D physics. Queries see the colliders that take
// part (enabled, active object) at their transforms as they are now: mesh colliders by their
// front faces, the other colliders from outside (a ray that starts inside one does not hit it).
// Triggers are hit too.
class Physics {
 public:
  // The acceleration of bodies that use gravity; reset when a fresh app starts.
  static inline Static<Vector3> gravity{0.0f, -9.81f, 0.0f};

  static constexpr int AllLayers = -1;
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit along the ray within maxDistance among the colliders on the layers of
  // layerMask (ties: the collider that took part first). A zero direction hits nothing.
  static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = kInfinity,
                      int layerMask = DefaultRaycastLayers);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo,
                      float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers);
};

}  // namespace gb
