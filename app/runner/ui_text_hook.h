#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"

namespace gb::app {

// Reads what a text component shows, for `expect text`: a UI text ("Text") or a text on a 3D
// object ("TextMesh"). The runner finds the component by one of these class names.
class UiTextHook {
 public:
  static constexpr const char* kClassNames[] = {"Text", "TextMesh"};
  // The text of the component, or nothing when it is no text.
  static std::optional<std::string> Read(const Component& component);
};

}  // namespace gb::app
