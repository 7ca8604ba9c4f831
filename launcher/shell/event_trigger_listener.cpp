/*
 * Gives a UI object one click callback, reusing the listener already on it or adding one.
 */
#include "launcher/shell/event_trigger_listener.h"

namespace launcher {

using namespace gb;

GB_DEFINE_CLASS(EventTriggerListener) {}

EventTriggerListener* EventTriggerListener::Get(SceneObject* go) {
  if (!go) return nullptr;
  if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
  return go->AddComponent<EventTriggerListener>();
}

// Calling an empty std::function throws, so a listener without a callback ignores the click.
void EventTriggerListener::OnPointerClick(PointerEventData&) {
  if (onClick) onClick(gameObject());
}

}  // namespace launcher
