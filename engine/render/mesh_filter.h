#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace gb {

// Holds the mesh that its object's MeshRenderer shows (and that a MeshCollider added later
// takes up).
class MeshFilter : public Component {
  GB_CLASS(MeshFilter, Component)
 public:
  MeshFilter() = default;
  // A copy shares the mesh; its own mesh is made again on first use.
  MeshFilter(const MeshFilter& other);

  std::shared_ptr<Mesh> sharedMesh;

  // This filter's own mesh, made on first use and put in sharedMesh: a copy of the mesh it had
  // (named "<name> Instance"), or an empty one when it had none, so that editing it changes no
  // other object's mesh.
  std::shared_ptr<Mesh> mesh();

 private:
  std::shared_ptr<Mesh> own_;
};

}  // namespace gb
