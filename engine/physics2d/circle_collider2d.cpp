/*
 * Builds a world circle that stays round under uneven scale by taking the larger axis: radius 0.5
 * with scale (2, -3) gives 1.5.
 */
#include "engine/physics2d/circle_collider2d.h"

#include <algorithm>
#include <cmath>

namespace gb {

GB_DEFINE_CLASS(CircleCollider2D) {}

Shape2D CircleCollider2D::WorldShape() const {
  const Transform& t = transform();
  Vector3 c = t.TransformPoint(Vector3(offset.x, offset.y, 0));
  Vector3 s = t.lossyScale();
  return Shape2D::Circle(c, radius * std::max(std::fabs(s.x), std::fabs(s.y)));
}

}  // namespace gb
