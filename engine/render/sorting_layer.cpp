/*
 * Holds the layer names in draw order; a name's position is its sort value.
 */
#include "engine/render/sorting_layer.h"

namespace gb {

void SortingLayer::SetLayers(std::vector<std::string> names) {
  table = std::move(names);
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  const auto& t = table.get();
  int fallback = 0;
  for (int i = 0; i < static_cast<int>(t.size()); ++i) {
    if (t[i] == name) return i;
    // Unknown names get this position, or 0 when the table has no "Default".
    if (t[i] == "Default") fallback = i;
  }
  return fallback;
}

}  // namespace gb
