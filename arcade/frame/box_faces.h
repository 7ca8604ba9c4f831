#pragma once

// The box games' six-face blocks: a cube mesh split into one sub-mesh a face, each with its own
// material slot.

#include <string>
#include <vector>

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace arcade {

// Elements `start` to `end` of `source`, both included, clamped to it (empty when nothing is
// left).
std::vector<int> IndexRange(const std::vector<int>& source, int start, int end);
// Gives the filter's own mesh six sub-meshes, the index runs 6k to 6k + 5 of its triangle list,
// and the renderer six fresh materials of `shader`. False without a filter, mesh or renderer.
bool SplitBoxFaces(gb::MeshFilter* filter, gb::MeshRenderer* renderer, const std::string& shader);

}  // namespace arcade
