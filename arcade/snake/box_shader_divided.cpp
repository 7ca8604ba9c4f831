/*
 * Prepares the box's faces once at start, then textures one of them; RandomTexture is also
 * registered by name, so it can be run again.
 */
#include "arcade/snake/box_shader_divided.h"

#include "arcade/frame/box_faces.h"
#include "engine/render/material.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(BoxShaderDivided) {
  m.Method("RandomTexture", &BoxShaderDivided::RandomTexture);
}

void BoxShaderDivided::Start() {
  RandomTexture();
}

std::vector<int> BoxShaderDivided::GetRangeArray(const std::vector<int>& SourceArray,
                                                 int StartIndex, int EndIndex) {
  return IndexRange(SourceArray, StartIndex, EndIndex);
}

void BoxShaderDivided::RandomTexture() {
  auto* renderer = GetComponent<MeshRenderer>();
  // A failed split leaves here, before the renderer is used and material slot 2 is indexed.
  if (!SplitBoxFaces(GetComponent<MeshFilter>(), renderer, "Standard")) return;
  renderer->sharedMaterials[2]->SetMainTexture(ItemTexture);
}

}  // namespace arcade
