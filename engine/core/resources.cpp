/*
 * Passes resource lookups to the current engine, giving null without one.
 */
#include "engine/core/resources.h"

#include "engine/core/internal/engine.h"

namespace gb {

SceneObject* Resources::Load(std::string_view name) {
  Engine* e = Engine::current();
  return e ? e->LoadResource(name) : nullptr;
}

}  // namespace gb
