/*
 * Cuts a mesh's triangle list into six runs of six indices, two triangles a face, so that each
 * face can take its own material.
 */
#include "arcade/frame/box_faces.h"

#include <algorithm>
#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace arcade {

using namespace gb;

std::vector<int> IndexRange(const std::vector<int>& source, int start, int end) {
  // An empty source gives -1 here, so `start` exceeds `end` and the result is empty.
  const int last = static_cast<int>(source.size()) - 1;
  start = std::max(start, 0);
  end = std::min(end, last);
  if (start > end) return {};
  return std::vector<int>(source.begin() + start, source.begin() + end + 1);
}

bool SplitBoxFaces(MeshFilter* filter, MeshRenderer* renderer, const std::string& shader) {
  if (!filter || !renderer) return false;
  std::shared_ptr<Mesh> mesh = filter->mesh();
  if (!mesh) return false;
  // Copied before the mesh is changed, because the calls below rewrite the lists it comes from.
  const std::vector<int> triangles = mesh->triangles();
  mesh->SetSubMeshCount(6);
  // Face 2, for example, takes indices 12 to 17.
  for (int face = 0; face < 6; ++face)
    mesh->SetTriangles(IndexRange(triangles, 6 * face, 6 * face + 5), face);
  renderer->sharedMaterials.clear();
  for (int face = 0; face < 6; ++face)
    renderer->sharedMaterials.push_back(std::make_shared<Material>(shader));
  return true;
}

}  // namespace arcade
