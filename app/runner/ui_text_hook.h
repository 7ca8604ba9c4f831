#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"

namespace gb::app {

// Reads what a UI text component shows, for `expect text`. The runner finds the component by its
// class name "Text"; this knows the type behind it once the UI module provides one.
class UiTextHook {
 public:
  // The text of the component, or nothing when it is not a UI text.
  static std::optional<std::string> Read(const Component& component);
};

}  // namespace gb::app
