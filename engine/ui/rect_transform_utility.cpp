/*
 * Turns a screen point into a ray, intersects it with the plane of a rectangle, and gives the hit
 * in world or local space or tests it against the rectangle. The local conversion builds on the
 * world one. The containment test builds on the local one, unless a HitTestPoses is current; then
 * it runs the same intersection on the poses held there. Without a camera the ray starts at the
 * screen point with z 0 and runs along +z.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/internal/hit_test_poses.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"

namespace gb {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint, Camera* camera,
                                                              Vector3& worldPoint) {
  rect.ForceUpdateRectTransforms();
  Vector3 origin{screenPoint.x, screenPoint.y, 0};
  Vector3 direction{0, 0, 1};
  bool viaCamera = camera && UICamera::ScreenPointToRay(camera, screenPoint, origin, direction);
  const Transform& t = rect.transform();
  Vector3 normal = t.rotation() * Vector3::forward();
  Vector3 p0 = t.position();
  float denom = Vector3::Dot(normal, direction);
  // Near zero the ray runs along the plane and the division below would blow up. The output still
  // gets the ray's origin, so it is written on failure too.
  if (std::fabs(denom) < 1e-6f) {
    worldPoint = origin;
    return false;
  }
  float distance = Vector3::Dot(normal, p0 - origin) / denom;
  worldPoint = origin + direction * distance;
  // Only a camera ray rejects hits behind its origin. Without one, a plane at z -5 gives distance
  // -5 and still counts.
  return !viaCamera || distance >= 0;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint, Camera* camera,
                                                              Vector2& localPoint) {
  Vector3 world;
  bool ok = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world);
  Vector3 local = rect.transform().InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return ok;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, Camera* camera) {
  HitTestPoses* poses = HitTestPoses::current();
  // A rectangle scaled to nothing covers no point; its world-to-local matrix has no inverse.
  Vector3 scale = poses ? poses->LossyScale(*rect.gameObject()) : rect.transform().lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  if (poses) {
    // The steps below with what this raycast computed already.
    Rect placed = poses->Place(rect);
    Vector3 origin{screenPoint.x, screenPoint.y, 0};
    Vector3 direction{0, 0, 1};
    bool viaCamera = camera && poses->ScreenPointToRay(camera, screenPoint, origin, direction);
    const SceneObject& o = *rect.gameObject();
    Vector3 normal = poses->Rotation(o) * Vector3::forward();
    float denom = Vector3::Dot(normal, direction);
    if (std::fabs(denom) < 1e-6f) return false;
    float distance = Vector3::Dot(normal, poses->Position(o) - origin) / denom;
    // Written as a negated >= so that a NaN distance is rejected as well.
    if (viaCamera && !(distance >= 0)) return false;
    Vector3 world = origin + direction * distance;
    Vector3 local = poses->LocalToWorld(o).inverse().MultiplyPoint3x4(world);
    return placed.Contains({local.x, local.y});
  }
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  return rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, Vector3 worldPoint) {
  Vector3 s = UICamera::WorldToScreenPoint(camera, worldPoint);
  return {s.x, s.y};
}

}  // namespace gb
