#pragma once

#include <limits>

#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/raycast_hit.h"

namespace gb {

// Queries of the current engine's 3D physics. They see the colliders that take part (enabled,
// active object) at their transforms as they are now, and front faces only.
class Physics {
 public:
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
