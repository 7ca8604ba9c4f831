#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace gb {

// A set of layers as a bit mask (bit n = layer n). Layer names come from a project-wide table
// of 32 entries: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; games
// name their own layers (8 and up) with SetLayerName.
struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}    // NOLINT: an int mask is a LayerMask
  constexpr operator int() const { return value; }  // NOLINT

  // -1 for an unknown name.
  static int NameToLayer(std::string_view layerName);
  // "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> layerNames);
  template <class... S>
  static int GetMask(const S&... layerNames) {
    return GetMask({std::string_view(layerNames)...});
  }
  // Names (or renames) a layer in the project table; out-of-range layers are ignored.
  static void SetLayerName(int layer, std::string layerName);
};

}  // namespace gb
