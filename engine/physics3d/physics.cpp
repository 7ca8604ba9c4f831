/*
 * Casts a ray against the colliders in the module's live list and keeps the nearest hit. Both
 * overloads end in the same loop.
 */
#include "engine/physics3d/physics.h"

#include "engine/physics3d/internal/physics3d_module.h"

namespace gb {

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask) {
  // Cleared first: the loop reads an empty hitInfo as no hit yet.
  hitInfo = RaycastHit();
  Physics3DModule* module = Physics3DModule::Get();
  if (!module || ray.direction.sqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
  float best = maxDistance;
  for (Collider* c : module->colliders().Snapshot()) {
    int layer = c->gameObject()->layer();
    // Layer 2 under a mask of ~4 gives bit 0 and is skipped.
    if (layer < 0 || layer > 31 || !((static_cast<unsigned>(layerMask) >> layer) & 1u)) continue;
    RaycastHit hit;
    // Passing best shortens the ray for later colliders; the strict comparison keeps the earlier
    // one on ties.
    if (c->Raycast(ray, hit, best) && (!hitInfo || hit.distance < best)) {
      best = hit.distance;
      hitInfo = hit;
    }
  }
  return static_cast<bool>(hitInfo);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask) {
  if (direction.sqrMagnitude() == 0) {
    hitInfo = RaycastHit();
    return false;
  }
  return Raycast(Ray(origin, direction), hitInfo, maxDistance, layerMask);
}

}  // namespace gb
