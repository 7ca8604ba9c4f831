/*
 * Answers questions about a ball in world space: its shape, its bounding box and where a ray first
 * meets it. The scaled radius is worked out in one place, and the box and the ray test both read
 * it there.
 */
#include "engine/physics3d/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics3d/raycast_hit.h"

namespace gb {

GB_DEFINE_CLASS(SphereCollider) {}

ColliderShape SphereCollider::WorldShape() const {
  Vector3 s = transform().lossyScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  // Absolute values keep the size from going negative under a mirroring scale: radius 0.5 with
  // scale (1, -3, 2) gives 1.5.
  shape.radius = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return shape;
}

Bounds SphereCollider::bounds() const {
  float r = WorldShape().radius;
  return Bounds(worldCenter(), Vector3(2 * r, 2 * r, 2 * r));
}

namespace {

// The nearer root of |o + t d - c|^2 = r^2 for a unit d, when the ray starts outside.
bool RayBall(Vector3 o, Vector3 d, Vector3 c, double r, double& t) {
  Vector3 m = o - c;
  double b = Vector3::Dot(m, d);
  double q = Vector3::Dot(m, m) - r * r;
  if (q < 0) return false;  // inside
  double disc = b * b - q;
  // A positive b means the ray points away from the centre.
  if (disc < 0 || b > 0) return false;
  t = -b - std::sqrt(disc);
  return t >= 0;
}

}  // namespace

bool SphereCollider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
  Vector3 c = worldCenter();
  double t;
  if (!RayBall(ray.origin, ray.direction, c, WorldShape().radius, t) || t > maxDistance)
    return false;
  float distance = static_cast<float>(t);
  return Report(ray, distance, ray.GetPoint(distance) - c, hitInfo);
}

}  // namespace gb
