#pragma once

#include <memory>

#include "engine/physics3d/collider.h"
#include "engine/render/mesh.h"

namespace gb {

// A collider of the triangles of a mesh (front faces only, as drawn). It shares the mesh, so an
// edit of the mesh shows in the next query. Added (also at run time) to an object with a
// MeshFilter and no mesh of its own, it takes up the filter's mesh when it wakes.
class MeshCollider : public Collider {
  GB_CLASS(MeshCollider, Collider)
 public:
  std::shared_ptr<Mesh> sharedMesh;

  void Awake() override;
  Bounds bounds() const override;
  bool Raycast(const Ray& ray, RaycastHit& hitInfo,
               float maxDistance = std::numeric_limits<float>::infinity()) const override;
};

}  // namespace gb
