#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace launcher {

// A click listener that code attaches to any UI object (the engine has no separate
// event-trigger component; this one takes the pointer click itself).
class EventTriggerListener : public gb::Component, public gb::IPointerClickHandler {
  GB_CLASS(EventTriggerListener, gb::Component)
 public:
  using DelegateA = std::function<void(gb::SceneObject*)>;
  DelegateA onClick;

  // The listener on `go`, added when there is none.
  static EventTriggerListener* Get(gb::SceneObject* go);

  void OnPointerClick(gb::PointerEventData& eventData) override;
};

}  // namespace launcher
