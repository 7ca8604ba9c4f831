#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_event.h"

namespace gb {

// The pointer events an EventTrigger entry answers. The numbers stay fixed: scene data may hold
// them.
enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
};

// Answers the pointer events of its object with lists of listeners: each entry names an event
// kind and holds a UI event list (scene-data bindings to named methods, then run-time
// listeners), called with the event's data. Every entry of that kind runs, in order. It takes
// every pointer event of its object, as any handler does (a drag on it goes to it, not to a
// scroll view above), whichever entries it has; on a UI graphic or on an object with a collider
// that the event system hits. Destroy it to stop it. Derived classes may override the handlers.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
  GB_CLASS(EventTrigger, Component)
 public:
  using TriggerEvent = UIEvent<PointerEventData&>;
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    TriggerEvent callback;
  };

  std::vector<Entry> triggers;

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnDrop(PointerEventData& eventData) override;

 protected:
  // Runs the entries of that kind.
  void Execute(EventTriggerType id, PointerEventData& eventData);
};

}  // namespace gb
