#pragma once

#include <string_view>

#include "engine/core/internal/engine.h"

namespace gb::app {

// Finds scene objects for scenario lines by name or path, like Engine::Find ("A/B" matches the
// end of an object's path, "/A/B" anchors it at a root), but optionally among inactive objects too.
class ObjectLookup {
 public:
  static SceneObject* Find(const Engine& engine, std::string_view nameOrPath, bool includeInactive);
  static bool Matches(const SceneObject& object, std::string_view nameOrPath);
};

}  // namespace gb::app
