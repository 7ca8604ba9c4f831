/*
 * Makes a filter's private mesh lazily: own_ equal to sharedMesh marks it as made, so assigning
 * another sharedMesh makes the next mesh() copy again.
 */
#include "engine/render/mesh_filter.h"

namespace gb {

GB_DEFINE_CLASS(MeshFilter) {}

MeshFilter::MeshFilter(const MeshFilter& other) : Component(other), sharedMesh(other.sharedMesh) {}

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (sharedMesh && sharedMesh == own_) return own_;
  if (sharedMesh) {
    own_ = std::make_shared<Mesh>(*sharedMesh);
    own_->name = sharedMesh->name + " Instance";
  } else {
    own_ = std::make_shared<Mesh>();
  }
  sharedMesh = own_;
  return own_;
}

}  // namespace gb
