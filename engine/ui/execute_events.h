#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/guard.h"
#include "engine/core/scene_object.h"

namespace gb {

// Sends a pointer event to the handlers of an object, or of the nearest parent that has one.
// Game code may use it too, e.g. to pass a drag on to a scroll view.
class ExecuteEvents {
 public:
  // Every active, enabled component of the object that implements H gets the call. Returns
  // whether there was one. An error raised inside a handler is logged and ends that handler.
  template <class H, class E>
  static bool Execute(SceneObject* target, E& eventData, void (H::*method)(E&)) {
    if (!target || !target->alive() || !target->activeInHierarchy()) return false;
    std::vector<Component*> handlers;
    for (int i = 0; i < target->componentCount(); ++i) {
      Component* c = target->GetComponentAt(i);
      if (c && c->alive() && c->enabled() && dynamic_cast<H*>(c)) handlers.push_back(c);
    }
    for (Component* c : handlers) {
      if (!c->alive() || !c->isActiveAndEnabled()) continue;
      H* h = dynamic_cast<H*>(c);
      RunGuarded(c, "pointer event", [&] { (h->*method)(eventData); });
    }
    return !handlers.empty();
  }
  // Sends to the first object up from `root` that can handle H; returns it (or null).
  template <class H, class E>
  static SceneObject* ExecuteHierarchy(SceneObject* root, E& eventData, void (H::*method)(E&)) {
    SceneObject* handler = GetEventHandler<H>(root);
    if (!handler) return nullptr;
    Execute<H>(handler, eventData, method);
    return handler;
  }
  template <class H>
  static bool CanHandleEvent(const SceneObject* object) {
    if (!object || !object->alive() || !object->activeInHierarchy()) return false;
    for (int i = 0; i < object->componentCount(); ++i) {
      Component* c = object->GetComponentAt(i);
      if (c && c->alive() && c->enabled() && dynamic_cast<H*>(c)) return true;
    }
    return false;
  }
  // The object itself or its nearest parent with an active, enabled handler of H.
  template <class H>
  static SceneObject* GetEventHandler(SceneObject* root) {
    for (SceneObject* o = root; o; o = o->parent())
      if (CanHandleEvent<H>(o)) return o;
    return nullptr;
  }
};

}  // namespace gb
