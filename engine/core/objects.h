#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace gb {

// Game code's object operations on the running engine; without one they do nothing.

// Deferred to the end of the frame (or `delay` game seconds later).
void Destroy(SceneObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
void DestroyImmediate(SceneObject* object);
void DestroyImmediate(Component* component);
// Root objects only: they survive scene loads.
void DontDestroyOnLoad(SceneObject* object);
// Clones the object with its subtree; handles inside the subtree point at the copies.
SceneObject* Instantiate(SceneObject* original, SceneObject* parent = nullptr,
                         bool worldPositionStays = false);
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
  return ComponentCast<T>(copy->GetComponentAt(index));
}

// Every object of the active scene, then the kept ones, in hierarchy order, until `visit`
// returns false.
void ForEachObject(const std::function<bool(SceneObject&)>& visit, bool includeInactive = false);

namespace detail {
// The first component of type T, and every one, over a ForEachObject-like walk.
template <class T, class Walk>
T* FirstOfType(const Walk& walk, bool includeInactive) {
  T* found = nullptr;
  walk(
      [&](SceneObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
      },
      includeInactive);
  return found;
}
template <class T, class Walk>
std::vector<T*> AllOfType(const Walk& walk, bool includeInactive) {
  std::vector<T*> out;
  walk(
      [&](SceneObject& o) {
        for (auto* t : o.GetComponents<T>()) out.push_back(t);
        return true;
      },
      includeInactive);
  return out;
}
}  // namespace detail

namespace detail {
// From the engine's index of components by class, in hierarchy order.
std::vector<Component*> ComponentsOfClass(const ClassInfo& cls, bool includeInactive);
}  // namespace detail

// Classes declared with GB_CLASS are found through the engine's index of components by class,
// without a walk of the scene; other types (interfaces) by a walk.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  if constexpr (detail::kOwnClassInfo<T>) {
    auto all = detail::ComponentsOfClass(T::StaticClass(), includeInactive);
    return all.empty() ? nullptr : static_cast<T*>(all.front());
  } else {
    return detail::FirstOfType<T>(
        [](const auto& visit, bool inactive) { ForEachObject(visit, inactive); }, includeInactive);
  }
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  if constexpr (detail::kOwnClassInfo<T>) {
    std::vector<T*> out;
    for (Component* c : detail::ComponentsOfClass(T::StaticClass(), includeInactive))
      out.push_back(static_cast<T*>(c));
    return out;
  } else {
    return detail::AllOfType<T>(
        [](const auto& visit, bool inactive) { ForEachObject(visit, inactive); }, includeInactive);
  }
}

// The first active object tagged "MainCamera"; null when there is none.
SceneObject* MainCameraObject();
// A root object kept across scene loads (DontDestroyOnLoad), by name, active or not.
SceneObject* FindKeptObject(std::string_view name);

}  // namespace gb
