#include "arcade/hop/stage_texture.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(StageTexture) {
  m.Method("RandomTexture", &StageTexture::RandomTexture);
}

void StageTexture::Start() {
  RandomTexture();
}

std::vector<int> StageTexture::GetRangeArray(const std::vector<int>& SourceArray, int StartIndex,
                                             int EndIndex) {
  const int last = static_cast<int>(SourceArray.size()) - 1;
  StartIndex = std::max(StartIndex, 0);
  EndIndex = std::min(EndIndex, last);
  if (StartIndex > EndIndex) return {};
  return std::vector<int>(SourceArray.begin() + StartIndex, SourceArray.begin() + EndIndex + 1);
}

void StageTexture::RandomTexture() {
  auto* filter = GetComponent<MeshFilter>();
  auto* renderer = GetComponent<MeshRenderer>();
  if (!filter || !renderer) return;
  std::shared_ptr<Mesh> mesh = filter->mesh();
  if (!mesh) return;
  const std::vector<int> triangles = mesh->triangles();
  mesh->SetSubMeshCount(6);
  for (int face = 0; face < 6; ++face)
    mesh->SetTriangles(GetRangeArray(triangles, 6 * face, 6 * face + 5), face);
  renderer->sharedMaterials.clear();
  for (int face = 0; face < 6; ++face)
    renderer->sharedMaterials.push_back(std::make_shared<Material>("Standard"));
  const int sets = static_cast<int>(std::min({Up.size(), Front.size(), Left.size()}));
  if (sets == 0) return;
  const auto i = static_cast<std::size_t>(Random::Range(0, sets));
  renderer->sharedMaterials[kLeftSlot]->SetMainTexture(Left[i]);
  renderer->sharedMaterials[kUpSlot]->SetMainTexture(Up[i]);
  renderer->sharedMaterials[kFrontSlot]->SetMainTexture(Front[i]);
}

}  // namespace arcade
