/*
 * Hands a component's callback to the current engine's Guard, or calls it directly without an
 * engine.
 */
#include "engine/core/guard.h"

#include "engine/core/internal/engine.h"

namespace gb {

void RunGuarded(Component* component, const char* what, const std::function<void()>& callback) {
  if (Engine* engine = Engine::current())
    engine->Guard(component, what, callback);
  else
    callback();
}

}  // namespace gb
