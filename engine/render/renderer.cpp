#include "engine/render/renderer.h"

#include "engine/render/sorting_layer.h"

namespace gb {

GB_DEFINE_CLASS(Renderer) {}

int Renderer::sortingLayerValue() const {
  return SortingLayer::GetLayerValueFromName(sortingLayerName);
}

}  // namespace gb
