#include "engine/physics3d/box_collider.h"

#include <cmath>

#include "engine/physics3d/raycast_hit.h"

namespace gb {

GB_DEFINE_CLASS(BoxCollider) {}

Bounds BoxCollider::bounds() const {
  Matrix4x4 toWorld = transform().localToWorldMatrix();
  Vector3 h = size * 0.5f;
  Bounds b(toWorld.MultiplyPoint3x4(center - h), {});
  for (int i = 1; i < 8; ++i)
    b.Encapsulate(toWorld.MultiplyPoint3x4(
        center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z)));
  return b;
}

ColliderShape BoxCollider::WorldShape() const {
  Vector3 s = transform().lossyScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.halfExtents = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f,
                       std::fabs(size.z * s.z) * 0.5f};
  return shape;
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
  // In the object's own space the box is upright; a point at t along the world ray is at t
  // along the carried ray there.
  Matrix4x4 toWorld = transform().localToWorldMatrix();
  Matrix4x4 toLocal = toWorld.inverse();
  Vector3 o = toLocal.MultiplyPoint3x4(ray.origin) - center;
  Vector3 d = toLocal.MultiplyVector(ray.direction);
  Vector3 h = size * 0.5f;
  double enter = -INFINITY, exit = INFINITY;
  int axis = -1;
  double sign = 0;
  for (int a = 0; a < 3; ++a) {
    double lo = -std::fabs(h[a]), hi = std::fabs(h[a]);
    if (std::fabs(d[a]) < 1e-12) {
      if (o[a] < lo || o[a] > hi) return false;
      continue;
    }
    double t0 = (lo - o[a]) / d[a], t1 = (hi - o[a]) / d[a];
    double s = -1;
    if (t0 > t1) std::swap(t0, t1), s = 1;
    if (t0 > enter) enter = t0, axis = a, sign = s;
    exit = std::min(exit, t1);
  }
  // From outside only: a ray that starts inside does not hit.
  if (axis < 0 || enter > exit || enter < 0 || enter > maxDistance) return false;
  Vector3 n;
  n[axis] = static_cast<float>(sign);
  // Normals go through the inverse transpose.
  Matrix4x4 normalToWorld = toLocal.transpose();
  return Report(ray, static_cast<float>(enter), normalToWorld.MultiplyVector(n), hitInfo);
}

}  // namespace gb
