#pragma once

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace kitchen {

// A draggable ingredient of the drag game's dressing: it follows the finger, goes back where the
// drag began when let go, and stays on its target (`endPos`, a 2D trigger) once its collider
// enters it. Without a target it is just a thing to move about (the kneading hands).
class DragableItem : public gb::Component,
                     public gb::IBeginDragHandler,
                     public gb::IDragHandler,
                     public gb::IEndDragHandler {
  GB_CLASS(DragableItem, gb::Component)
 public:
  // Keep the item's own picture after it is placed.
  bool keepImageEnabled = false;
  // Switch the target's picture on after the item is placed.
  bool enableImageAtEnd = false;
  gb::Ref<gb::SceneObject> endPos;
  gb::Vector3 startPos;
  gb::Vector3 tmpPos;

  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;
  void OnTriggerEnter2D(gb::Collider2D* other) override;
};

}  // namespace kitchen
