#include "engine/ui/event_system.h"

#include "engine/core/internal/engine.h"
#include "engine/ui/internal/event_system_module.h"

namespace gb {

GB_DEFINE_CLASS(EventSystem) {}

EventSystem* EventSystem::current() {
  Engine* e = Engine::current();
  if (!e) return nullptr;
  for (EventSystem* es : e->FindObjectsOfType<EventSystem>())
    if (es->enabled()) return es;
  return nullptr;
}

SceneObject* EventSystem::currentSelectedGameObject() const {
  auto* m = EventSystemModule::Get();
  return m ? m->currentSelectedGameObject() : nullptr;
}

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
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
