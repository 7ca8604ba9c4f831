#pragma once

#include <string_view>
#include <vector>

#include "engine/core/engine.h"

namespace gb {

// Game code's object operations on the current engine, as a mainstream engine offers them.

inline void Destroy(SceneObject* object, float delay = 0) {
  if (auto* e = Engine::current()) e->Destroy(object, delay);
}
inline void Destroy(Component* component, float delay = 0) {
  if (auto* e = Engine::current()) e->Destroy(component, delay);
}
inline void DestroyImmediate(SceneObject* object) {
  if (auto* e = Engine::current()) e->DestroyImmediate(object);
}
inline void DestroyImmediate(Component* component) {
  if (auto* e = Engine::current()) e->DestroyImmediate(component);
}
inline void DontDestroyOnLoad(SceneObject* object) {
  if (auto* e = Engine::current()) e->DontDestroyOnLoad(object);
}
inline SceneObject* Instantiate(SceneObject* original, SceneObject* parent = nullptr,
                                bool worldPositionStays = false) {
  auto* e = Engine::current();
  return e ? e->Instantiate(original, parent, worldPositionStays) : nullptr;
}
// Clones the component's object and returns the clone's matching component.
template <class T>
T* Instantiate(T* original, SceneObject* parent = nullptr, bool worldPositionStays = false) {
  static_assert(std::is_base_of_v<Component, T>);
  if (!original) return nullptr;
  SceneObject* src = original->gameObject();
  int index = 0;
  for (int i = 0; i < src->componentCount(); ++i)
    if (src->GetComponentAt(i) == original) index = i;
  SceneObject* copy = Instantiate(src, parent, worldPositionStays);
  if (!copy) return nullptr;
  return dynamic_cast<T*>(copy->GetComponentAt(index));
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  auto* e = Engine::current();
  return e ? e->FindObjectOfType<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  auto* e = Engine::current();
  return e ? e->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace gb
