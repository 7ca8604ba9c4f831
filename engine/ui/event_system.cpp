/*
 * Answers scene queries by forwarding them to the engine's EventSystemModule, which holds the
 * selection and pointer state; the component itself keeps only a re-entry flag. With no module,
 * queries give null or false and a selection request does nothing.
 */
#include "engine/ui/event_system.h"

#include "engine/core/internal/engine.h"
#include "engine/ui/internal/event_system_module.h"

namespace gb {

GB_DEFINE_CLASS(EventSystem) {}

EventSystem* EventSystem::current() {
  Engine* e = Engine::current();
  if (!e) return nullptr;
  auto found =
      e->IndexedInOrder(StaticClass(), false, [](const Component* c) { return c->enabled(); });
  return found.empty() ? nullptr : static_cast<EventSystem*>(found.front());
}

SceneObject* EventSystem::currentSelectedGameObject() const {
  auto* m = EventSystemModule::Get();
  return m ? m->currentSelectedGameObject() : nullptr;
}

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
  // A call made from inside another one on this component is dropped, not queued.
  if (selecting_) return;
  selecting_ = true;
  if (auto* m = EventSystemModule::Get()) m->SetSelectedGameObject(selected);
  selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto* m = EventSystemModule::Get();
  return m && m->IsPointerOverGameObject(pointerId);
}

}  // namespace gb
