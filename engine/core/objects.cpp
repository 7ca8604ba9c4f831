/*
 * Forwards free functions to the engine that is current at the moment of the call. With no engine
 * the void functions have no effect and the others give null or an empty list. Only the lookup of
 * a kept object does work of its own, a scan over the roots of the kept scene.
 */
#include "engine/core/objects.h"

#include "engine/core/internal/engine.h"

namespace gb {

void Destroy(SceneObject* object, float delay) {
  if (auto* e = Engine::current()) e->Destroy(object, delay);
}
void Destroy(Component* component, float delay) {
  if (auto* e = Engine::current()) e->Destroy(component, delay);
}
void DestroyImmediate(SceneObject* object) {
  if (auto* e = Engine::current()) e->DestroyImmediate(object);
}
void DestroyImmediate(Component* component) {
  if (auto* e = Engine::current()) e->DestroyImmediate(component);
}
void DontDestroyOnLoad(SceneObject* object) {
  if (auto* e = Engine::current()) e->DontDestroyOnLoad(object);
}
SceneObject* Instantiate(SceneObject* original, SceneObject* parent, bool worldPositionStays) {
  auto* e = Engine::current();
  return e ? e->Instantiate(original, parent, worldPositionStays) : nullptr;
}

std::vector<Component*> detail::ComponentsOfClass(const ClassInfo& cls, bool includeInactive) {
  auto* e = Engine::current();
  return e ? e->ComponentsOfClass(cls, includeInactive) : std::vector<Component*>{};
}

void ForEachObject(const std::function<bool(SceneObject&)>& visit, bool includeInactive) {
  if (auto* e = Engine::current()) e->ForEachObject(visit, includeInactive);
}

SceneObject* MainCameraObject() {
  auto* e = Engine::current();
  return e ? e->mainCameraObject() : nullptr;
}

// Compares root names only, so a child of a kept object is not found. Of two roots with the same
// name, the first in root order wins.
SceneObject* FindKeptObject(std::string_view name) {
  auto* e = Engine::current();
  Scene* kept = e ? e->keptScene() : nullptr;
  if (!kept) return nullptr;
  for (SceneObject* o : kept->GetRootGameObjects())
    if (o->name() == name) return o;
  return nullptr;
}

}  // namespace gb
