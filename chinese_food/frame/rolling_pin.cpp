/*
 * Moves the pin after the finger inside a box and turns its height there into tilt and size.
 * `OnBeginDrag` starts a drag and `Update` does the moving, while `OnDrag` reports the stretching
 * through sound, flag and event. Release, focus handling and `EndStretching` all lead to
 * `MoveBack`, and `bMovingBack` shuts out new drags until the pin is home. `Update` relies on the
 * start pose and box height that `TakeStartPose` reads.
 */
#include "chinese_food/frame/rolling_pin.h"

#include "chinese_food/frame/drag_pointer.h"
#include "chinese_food/frame/drag_tool_steps.h"
#include "chinese_food/frame/frame_calls.h"

using namespace gb;

namespace wok {

GB_DEFINE_CLASS(RollingPin) {
  m.Method("EndStretching", &RollingPin::EndStretching);
  m.Method("MoveBack", &RollingPin::MoveBack);
  GB_FIELD(StartPosition);
  GB_FIELD(StartScale);
  GB_FIELD(EndScale);
  GB_FIELD(EndScaleFactor);
  GB_FIELD(bEnabled);
  GB_FIELD(bDrag);
  GB_FIELD(bStretchDough);
  GB_FIELD(limitDistance);
  GB_FIELD(normDistance);
  GB_FIELD(bMovingBack);
}

void RollingPin::Awake() {
  StartCoroutine(TakeStartPose());
}

Sequence RollingPin::TakeStartPose() {
  co_await WaitForSeconds{0.1f};
  StartPosition = transform().position();
  StartScale = transform().localScale;
  EndScale = StartScale * EndScaleFactor;
  limitDistance = Checked(LimitTopLeft.get(), "LimitTopLeft")->position().y -
                  Checked(LimitBotomRight.get(), "LimitBotomRight")->position().y;
}

void RollingPin::Update() {
  if (!bDrag) return;
  Vector3 pos = transform().position();
  Vector3 tl = LimitTopLeft->position();
  Vector3 br = LimitBotomRight->position();
  // 0 on the bottom edge and 1 on the top one: in a box from y = -2 to 2, a pin at y = 0 gives 2 /
  // 4 = 0.5.
  normDistance = (pos.y - br.y) / limitDistance;
  Vector2 p = DragPointer::Screen();
  x = p.x;
  y = p.y;
  Vector3 target = DragPointer::World(10) + diffPos;
  if (target.x < tl.x) {
    // On an edge the target also takes over the pin's own depth.
    target = Vector3(tl.x, target.y, pos.z);
  } else if (target.x > br.x) {
    target = Vector3(br.x, target.y, pos.z);
  }
  if (target.y > tl.y) {
    target = Vector3(target.x, tl.y, pos.z);
  } else if (target.y < br.y) {
    target = Vector3(target.x, br.y, pos.z);
  }
  // At 0.02 s a frame this covers a fifth of the remaining way, so the pin trails the finger
  // softly.
  transform().SetPosition(Vector3::Lerp(pos, target, 10 * Time::deltaTime()));
  // At the top edge, with the target 1.5 right of the start, the angle is 1 * (-1.5 * 5) = -7.5
  // degrees, a clockwise tilt.
  transform().SetRotation(
      Quaternion::Euler(0, 0, normDistance * ((StartPosition.x - target.x) * 5)));
  transform().localScale = Vector3::Lerp(StartScale, EndScale, Mathf::Clamp01(normDistance));
}

void RollingPin::OnBeginDrag(PointerEventData&) {
  if (!bEnabled || bMovingBack) return;
  StopAllCoroutines();
  if (bDrag) return;
  transform().localScale = StartScale;
  bDrag = true;
  // Keeps the grab offset, so the pin does not jump to the finger.
  diffPos = transform().position() - DragPointer::World(0);
  diffPos.z = 0;
  FrameCalls::StopTutorial();
}

void RollingPin::OnDrag(PointerEventData&) {
  if (bMovingBack || !bDrag || !bEnabled) return;
  FrameCalls::PlaySound("RollingPinSound");
  bStretchDough = true;
  if (!OnStretchDough->empty()) OnStretchDough->Invoke();
}

void RollingPin::OnEndDrag(PointerEventData&) {
  // After `EndStretching` the flag is already off, so lifting the finger starts no second flight.
  if (!bDrag) return;
  bDrag = false;
  StartCoroutine("MoveBack");
}

void RollingPin::OnApplicationFocus(bool hasFocus) {
  OnFocusChange(hasFocus, appFoucs, bDrag, [this] {
    bStretchDough = false;
    EndDragAndFlyHome(*this, bDrag, false);
  });
}

void RollingPin::EndStretching() {
  // Must be off during the flight, or `Update` would pull the pin back to the finger.
  bDrag = false;
  bStretchDough = false;
  StartCoroutine("MoveBack");
  bEnabled = false;
}

Sequence RollingPin::MoveBack() {
  // A flight is under way: this call ends after one physics step and leaves the flight alone.
  if (bMovingBack) {
    co_await WaitForFixedUpdate{};
    co_return;
  }
  FrameCalls::StopSound("RollingPinSound");
  bMovingBack = true;
  float t = 0;
  Vector3 p = transform().position();
  Vector3 s = transform().localScale;
  while (t < 1) {
    // Position and scale go home; the tilt stays as it was.
    t = FlyHomeStep(transform(), t, 1.5f, p, s, StartPosition, StartScale);
    co_await WaitForEndOfFrame{};
  }
  bMovingBack = false;
  co_await WaitForFixedUpdate{};
}

void RollingPin::OnDestroy() {
  FrameCalls::StopSound("RollingPinSound");
  // The event belongs to the class, so destroying one pin drops the listeners of all.
  OnStretchDough->RemoveAll();
}

}  // namespace wok
