#pragma once

#include <string_view>

namespace gb {

class SceneObject;

// The build's resources: object templates registered by name (SceneRegistry::RegisterTemplate).
struct Resources {
  // The template, made at its first load in this app run and kept (inactive) across scene
  // loads; Instantiate makes the live copies. Null for a name nothing registered.
  static SceneObject* Load(std::string_view name);
};

}  // namespace gb
