#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/collider.h"

namespace gb {

// What a 3D ray cast found. Reads as false when nothing was hit.
struct RaycastHit {
  Ref<Collider> collider;
  Ref<Transform> transform;  // the collider's
  Vector3 point;             // world point where the ray met the surface
  Vector3 normal;            // the face's normal there, towards the ray's side
  float distance = 0;        // from the ray's origin to the point
  // Mesh colliders: the hit triangle (its number in the mesh's index list / 3), the weights of
  // its three corners at the point, and the texture coordinate they give.
  int triangleIndex = -1;
  Vector3 barycentricCoordinate;
  Vector2 textureCoord;

  explicit operator bool() const { return collider.get() != nullptr; }
};

}  // namespace gb
