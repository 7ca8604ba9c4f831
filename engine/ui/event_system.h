#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gb {

// The scene's event-system settings and queries. Scenes need no such object: without one the
// engine's event system runs with the defaults; with one, it takes these values, and switching
// every one of them off stops UI pointer events.
class EventSystem : public Component {
  GB_CLASS(EventSystem, Component)
 public:
  // The enabled event system of the loaded scenes, or null.
  static EventSystem* current();

  int pixelDragThreshold = 10;  // screen pixels before a press becomes a drag

  SceneObject* currentSelectedGameObject() const;
  void SetSelectedGameObject(SceneObject* selected);
  // Whether the pointer (-1: the primary pointer) is over a UI graphic.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  bool alreadySelecting() const { return selecting_; }

 private:
  bool selecting_ = false;
};

}  // namespace gb
