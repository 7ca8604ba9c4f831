/*
 * Builds the world box by sending the local centre and two half-edge vectors through the object's
 * matrix, so rotation and scale carry over.
 */
#include "engine/physics2d/box_collider2d.h"

#include <cmath>

namespace gb {

GB_DEFINE_CLASS(BoxCollider2D) {}

Shape2D BoxCollider2D::WorldShape() const {
  Matrix4x4 m = transform().localToWorldMatrix();
  Vector3 c = m.MultiplyPoint3x4(Vector3(offset.x, offset.y, 0));
  // fabs makes a negative size give the same box as a positive one.
  Vector3 hx = m.MultiplyVector(Vector3(std::fabs(size.x) * 0.5f, 0, 0));
  Vector3 hy = m.MultiplyVector(Vector3(0, std::fabs(size.y) * 0.5f, 0));
  return Shape2D::Box(c, hx, hy);
}

}  // namespace gb
