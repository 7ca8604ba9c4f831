/*
 * Moves a held item after the pointer and lets it go again. Start has to run before the first
 * drag, because OnDrag caps the height with the topLimit stored there. A release and an app pause
 * both end in EndDrag.
 */
#include "kitchen/mini_games/drag_kit/item_drag.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/pointer_event_data.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(ItemDrag) {
  GB_FIELD(offsetVector);
  GB_FIELD(waitBeforeItemDone);
  GB_FIELD(topLimit);
}

void ItemDrag::Start() {
  RecordStart();
  SceneObject* limit = SceneObject::Find("Canvas/TopLimit");
  if (!limit) throw std::runtime_error("There is no 'TopLimit' game object on the scene!");
  topLimit = limit->transform().position();
}

void ItemDrag::OnBeginDrag(PointerEventData& eventData) {
  onBeginDrag.Invoke();
  // onBeginDrag has already fired, so listeners hear of the attempt even when the item may not be
  // dragged.
  if (!isDraggable) return;
  ApplyGrabPose();
  if (SceneObject* canvas = SceneObject::Find("Canvas")) gameObject()->SetParent(canvas, true);
  lastFramePointerPos = {eventData.position.x, eventData.position.y, 0};
}

void ItemDrag::OnDrag(PointerEventData& eventData) {
  if (!isDraggable) return;
  Vector2 screen = eventData.position + offsetVector * 100;
  Vector3 p = ScreenToWorld({screen.x, screen.y, 0});
  // Only y is capped: with topLimit.y at 3, a pointer at y 5 gives 3, while x follows freely.
  tempVector = {p.x, std::min(p.y, topLimit.y), 90};
  MoveTowards(tempVector, 0.2f);
}

void ItemDrag::OnEndDrag(PointerEventData&) {
  EndDrag();
}

// A held item is let go when the app goes to the background.
void ItemDrag::OnApplicationPause(bool paused) {
  if (paused) EndDrag();
}

void ItemDrag::EndDrag() {
  // Listeners run before the item is sent back or reparented, so they still find it where it was
  // let go.
  onEndDrag.Invoke();
  if (backToStartPosition)
    BackToStart();
  else
    gameObject()->SetParent(startParent.get(), true);
}

void ItemDrag::ItemDone() {
  SwitchOff();
  if (backToStartPosition) BackToStart();
  RaiseItemDoneAfter(1);
}

}  // namespace kitchen
