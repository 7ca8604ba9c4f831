/*
 * Derives a capsule's world solid, bounding box and ray hit from its radius, height and transform.
 * WorldShape applies the scale, Axis turns that result into a segment between the two end-ball
 * centres, and bounds and Raycast both start from the segment, so they agree on size. Nothing is
 * cached, so a moved or rescaled object is right at the next call.
 */
#include "engine/physics3d/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics3d/raycast_hit.h"

namespace gb {

GB_DEFINE_CLASS(CapsuleCollider) {}

ColliderShape CapsuleCollider::WorldShape() const {
  Vector3 s = transform().lossyScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  shape.radius = std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.z));
  // The floor of two radii keeps Axis from getting a negative half length: radius 0.5 and height 2
  // at scale (1, 0.25, 3) give radius 1.5 and height max(0.5, 3) = 3, a ball.
  shape.height = std::max(std::fabs(height * s.y), 2 * shape.radius);
  return shape;
}

namespace {

struct Segment {
  Vector3 a, b;  // the centres of the two end balls
  float radius;
};

Segment Axis(const CapsuleCollider& c) {
  ColliderShape s = c.WorldShape();
  Vector3 up = c.transform().up() * (0.5f * s.height - s.radius);
  Vector3 m = c.worldCenter();
  return {m - up, m + up, s.radius};
}

double Sq(double v) {
  return v * v;
}

}  // namespace

Bounds CapsuleCollider::bounds() const {
  Segment s = Axis(*this);
  Vector3 r(s.radius, s.radius, s.radius);
  Bounds b;
  b.SetMinMax(Vector3::Min(s.a, s.b) - r, Vector3::Max(s.a, s.b) + r);
  return b;
}

bool CapsuleCollider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
  Segment s = Axis(*this);
  Vector3 axis = s.b - s.a;
  double length = axis.magnitude();
  // A ball has no axis direction; any unit vector serves, as `nearest` then clamps to 0.
  Vector3 u = length > 0 ? axis / static_cast<float>(length) : Vector3::up();
  Vector3 o = ray.origin, d = ray.direction;
  double r = s.radius;
  // The point of the axis nearest a point, and whether the point is inside.
  auto nearest = [&](Vector3 p) {
    double k = std::clamp(static_cast<double>(Vector3::Dot(p - s.a, u)), 0.0, length);
    return s.a + u * static_cast<float>(k);
  };
  if ((o - nearest(o)).sqrMagnitude() < r * r) return false;  // starts inside
  double best = INFINITY;
  // The side: |(o + t d - a) - ((o + t d - a).u) u|^2 = r^2, within the straight part.
  Vector3 m = o - s.a;
  double dd = Vector3::Dot(d, d) - Sq(Vector3::Dot(d, u));
  double md = Vector3::Dot(m, d) - Vector3::Dot(m, u) * Vector3::Dot(d, u);
  double mm = Vector3::Dot(m, m) - Sq(Vector3::Dot(m, u)) - r * r;
  // A ray along the axis can't enter through the side, and dividing by dd would blow up.
  if (dd > 1e-12) {
    double disc = md * md - dd * mm;
    if (disc >= 0) {
      double t = (-md - std::sqrt(disc)) / dd;
      double k = Vector3::Dot(m, u) + t * Vector3::Dot(d, u);
      if (t >= 0 && k >= 0 && k <= length) best = t;
    }
  }
  // The end balls.
  for (Vector3 c : {s.a, s.b}) {
    Vector3 mc = o - c;
    // The quadratic leaves out Dot(d, d), so the ray's direction must be unit length.
    double b = Vector3::Dot(mc, d), q = Vector3::Dot(mc, mc) - r * r;
    double disc = b * b - q;
    if (disc < 0) continue;
    double t = -b - std::sqrt(disc);
    if (t >= 0 && t < best) best = t;
  }
  // The finite test catches a miss when maxDistance is itself infinite.
  if (!std::isfinite(best) || best > maxDistance) return false;
  float distance = static_cast<float>(best);
  Vector3 p = ray.GetPoint(distance);
  return Report(ray, distance, p - nearest(p), hitInfo);
}

}  // namespace gb
