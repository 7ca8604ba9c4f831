/*
 * Turns each pointer callback into a pass over the trigger's entries that runs those with the
 * matching kind. The handlers only choose the kind and Execute does the work, so an override that
 * does not call its base keeps the entries of that kind from running.
 */
#include "engine/ui/event_trigger.h"

namespace gb {

GB_DEFINE_CLASS(EventTrigger) {}

// Indexing with a fresh size() each round survives a push_back that reallocates the list; a
// matching entry appended by a listener still runs in this pass.
void EventTrigger::Execute(EventTriggerType id, PointerEventData& eventData) {
  // A listener may add entries or destroy this trigger; an invocation works on a snapshot of
  // its listeners, taken before the first one runs.
  for (std::size_t i = 0; i < triggers.size() && alive(); ++i)
    if (triggers[i].eventID == id) triggers[i].callback.Invoke(eventData);
}

void EventTrigger::OnPointerEnter(PointerEventData& e) {
  Execute(EventTriggerType::PointerEnter, e);
}
void EventTrigger::OnPointerExit(PointerEventData& e) {
  Execute(EventTriggerType::PointerExit, e);
}
void EventTrigger::OnPointerDown(PointerEventData& e) {
  Execute(EventTriggerType::PointerDown, e);
}
void EventTrigger::OnPointerUp(PointerEventData& e) {
  Execute(EventTriggerType::PointerUp, e);
}
void EventTrigger::OnPointerClick(PointerEventData& e) {
  Execute(EventTriggerType::PointerClick, e);
}
void EventTrigger::OnInitializePotentialDrag(PointerEventData& e) {
  Execute(EventTriggerType::InitializePotentialDrag, e);
}
void EventTrigger::OnBeginDrag(PointerEventData& e) {
  Execute(EventTriggerType::BeginDrag, e);
}
void EventTrigger::OnDrag(PointerEventData& e) {
  Execute(EventTriggerType::Drag, e);
}
void EventTrigger::OnEndDrag(PointerEventData& e) {
  Execute(EventTriggerType::EndDrag, e);
}
void EventTrigger::OnDrop(PointerEventData& e) {
  Execute(EventTriggerType::Drop, e);
}

}  // namespace gb
