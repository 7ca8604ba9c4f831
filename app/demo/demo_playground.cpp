/*
 * Two independent components: one counts taps and switches a blocker object, the other moves its
 * own object with the pointer. A drag runs from begin through its drag events to the end, and all
 * three steps place the object through FollowPointer.
 */
#include "app/demo/demo_playground.h"

#include <cstdio>

#include "engine/render/camera.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/text.h"

namespace gb::app {

GB_DEFINE_CLASS(DemoPlayground) {
  m.Method("CountTap", &DemoPlayground::CountTap);
  m.Method("ShowBlocker", &DemoPlayground::ShowBlocker);
  m.Method("HideBlocker", &DemoPlayground::HideBlocker);
}

void DemoPlayground::CountTap() {
  ++taps_;
  // The text is optional: without it the tap still counts and is logged.
  if (counter) counter->SetText("Taps: " + std::to_string(taps_));
  Debug::Log("Tap " + std::to_string(taps_));
}

void DemoPlayground::ShowBlocker() {
  if (blocker) blocker->SetActive(true);
}

void DemoPlayground::HideBlocker() {
  if (blocker) blocker->SetActive(false);
}

GB_DEFINE_CLASS(DemoDraggable) {}

void DemoDraggable::FollowPointer(const PointerEventData& eventData) {
  Camera* cam = Camera::main();
  if (!cam) return;
  Vector3 camPos = cam->transform().position();
  // Distance from the camera along z: with the camera at -10 and the ball at 0 it is 10, which
  // puts the point on the ball's plane.
  float depth = transform().position().z - camPos.z;
  Vector3 world = cam->ScreenToWorldPoint({eventData.position.x, eventData.position.y, depth});
  transform().SetPosition({world.x, world.y, transform().position().z});
}

void DemoDraggable::OnBeginDrag(PointerEventData& eventData) {
  drags_ = 0;
  FollowPointer(eventData);
}

void DemoDraggable::OnDrag(PointerEventData& eventData) {
  ++drags_;
  FollowPointer(eventData);
}

void DemoDraggable::OnEndDrag(PointerEventData& eventData) {
  FollowPointer(eventData);
  Vector3 p = transform().position();
  char where[64];
  std::snprintf(where, sizeof where, "%.1f, %.1f", p.x, p.y);
  Debug::Log("Ball dropped at " + std::string(where) + " after " + std::to_string(drags_) +
             " drag events");
}

}  // namespace gb::app
