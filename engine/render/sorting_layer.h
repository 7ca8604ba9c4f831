#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/static_value.h"

namespace gb {

// The ordered table of sorting layer names: earlier layers draw first (behind). Starts as
// "Default", "UI" for every app run.
class SortingLayer {
 public:
  static const std::vector<std::string>& layers() { return table.get(); }
  static void SetLayers(std::vector<std::string> names);
  // Position in the table; an unknown name counts as "Default".
  static int GetLayerValueFromName(std::string_view name);

 private:
  static inline Static<std::vector<std::string>> table{std::vector<std::string>{"Default", "UI"}};
};

}  // namespace gb
