#pragma once

#include <limits>
#include <vector>

#include "engine/core/static_value.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/layer_mask.h"
#include "engine/physics2d/raycast_hit2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace gb {

// Settings and queries of the current engine's 2D physics. Queries see the colliders that take
// part (enabled, active object, simulated body) at their transforms as they are now; points on
// an edge count as inside. Results that list several colliders are sorted by increasing world
// z of the collider's object (nearest a camera looking along +z first), then creation order.
class Physics2D {
 public:
  static constexpr int AllLayers = -1;
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Reset to these values when a fresh app starts.
  static inline Static<Vector2> gravity{0.0f, -9.81f};
  static inline Static<bool> queriesHitTriggers{true};
  // A ray that starts inside a collider hits it at the origin (distance 0).
  static inline Static<bool> queriesStartInColliders{true};

  // The layer collision matrix: ignored pairs make neither triggers nor collisions.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                  int layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapCircle(Vector2 point, float radius,
                                   int layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                   int layerMask = DefaultRaycastLayers);
  // A box of `size` centred on `point`, turned by `angle` degrees.
  static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle,
                                int layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                int layerMask = DefaultRaycastLayers);

  // The nearest hit along the ray within `distance`. A zero direction or a zero distance tests
  // the point at the origin (distance 0, normal zero).
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              int layerMask = DefaultRaycastLayers);
  // Every hit, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                              float distance = kInfinity,
                                              int layerMask = DefaultRaycastLayers);
  // The ray from start to end.
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers);
};

}  // namespace gb
