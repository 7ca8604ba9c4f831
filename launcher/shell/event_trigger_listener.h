#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace launcher {
using namespace gb;

// A click listener that code attaches to any UI object (the engine has no separate
// event-trigger component; this one takes the pointer click itself).
class EventTriggerListener : public Component, public IPointerClickHandler {
  GB_CLASS(EventTriggerListener, Component)
 public:
  using DelegateA = std::function<void(SceneObject*)>;
  DelegateA onClick;

  // The listener on `go`, added when there is none.
  static EventTriggerListener* Get(SceneObject* go);

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace launcher
