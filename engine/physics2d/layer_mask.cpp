/*
 * Translates between layer indices, names and bit masks through one process-wide table of 32
 * strings. The table is built on first use and is not reset here, so a rename through SetLayerName
 * shows in later lookups.
 */
#include "engine/physics2d/layer_mask.h"

#include <array>

namespace gb {

namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
  // Unnamed slots hold empty strings, so without this an empty name would match the first unnamed
  // slot.
  if (layerName.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < 32; ++i)
    if (names[i] == layerName) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return "";
  return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  unsigned mask = 0;
  for (auto name : layerNames) {
    int layer = NameToLayer(name);
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string layerName) {
  if (layer < 0 || layer >= 32) return;
  Names()[layer] = std::move(layerName);
}

}  // namespace gb
