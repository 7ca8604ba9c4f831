/*
 * Paints a block once, when its component starts: the box is split into separately textured faces,
 * then one random index picks matching left, top and front textures.
 */
#include "arcade/hop/stage_texture.h"

#include <algorithm>

#include "arcade/frame/box_faces.h"
#include "engine/render/material.h"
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
  return IndexRange(SourceArray, StartIndex, EndIndex);
}

void StageTexture::RandomTexture() {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!SplitBoxFaces(GetComponent<MeshFilter>(), renderer, "Standard")) return;
  // The shortest list limits the draw, so an index is valid in all three: sizes 20, 20 and 18
  // allow only 0 to 17, as Range leaves out its upper end.
  const int sets = static_cast<int>(std::min({Up.size(), Front.size(), Left.size()}));
  if (sets == 0) return;
  const auto i = static_cast<std::size_t>(Random::Range(0, sets));
  renderer->sharedMaterials[kLeftSlot]->SetMainTexture(Left[i]);
  renderer->sharedMaterials[kUpSlot]->SetMainTexture(Up[i]);
  renderer->sharedMaterials[kFrontSlot]->SetMainTexture(Front[i]);
}

}  // namespace arcade
