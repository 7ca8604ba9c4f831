/*
 * Runs the pick-up, follow and release of a dragged piece, leaving the target test and the flight
 * home to derived classes. Picking up sets bDrag, which Update needs to move the piece; a release
 * or a regained focus clears it and starts MoveBack.
 */
#include "chinese_food/frame/follow_finger_drag.h"

#include "chinese_food/frame/drag_pointer.h"
#include "chinese_food/frame/drag_tool_steps.h"
#include "chinese_food/frame/frame_calls.h"

using namespace gb;

namespace wok {

void FollowFingerDrag::RememberHome() {
  if (SceneObject* holder = SceneObject::Find("ActiveItemHolder"))
    DragItemParent = &holder->transform();
  ParentOld = transform().parent();
  StartPosition = transform().position();
}

void FollowFingerDrag::OnBeginDrag(PointerEventData&) {
  if (!Enabled() || bMovingBack || bIskoriscen) return;
  StopAllCoroutines();
  if (bDrag) return;
  CancelInvoke("TestTarget");
  InvokeRepeating("TestTarget", 0.1f, 0.1f);
  bDrag = true;
  // Keeps the gap between piece and finger so the piece does not jump: grabbed at x 4 while lying
  // at x 5, it stays 1 to the right.
  diffPos = transform().position() - DragPointer::World(0);
  diffPos.z = 0;
  transform().SetParent(DragItemParent.get(), true);
  transform().localScale = DragScale;
  FrameCalls::StopTutorial();
  PickedUp();
  TestTarget();
}

FollowFingerDrag::MovementLimits FollowFingerDrag::Limits() {
  return {TestTopMovementLimit.get(), TopMovementLimit.get(), TestBotMovementLimit.get(),
          BotMovementLimit.get()};
}

void FollowFingerDrag::Update() {
  if (!Enabled() || !bDrag) return;
  Vector2 p = DragPointer::Screen();
  x = p.x;
  y = p.y;
  Vector3 pos = transform().position();
  MovementLimits limits = Limits();
  Vector3 target = ClampToMovementLimits(DragPointer::World(10) + diffPos, pos, limits.testTop,
                                         limits.top, limits.testBottom, limits.bottom);
  // Covers a share of the remaining way each frame: at 0.02 s per frame, one fifth.
  transform().SetPosition(Vector3::Lerp(pos, target, 10 * Time::deltaTime()));
}

// Left empty because Update does the moving, so the piece keeps closing in on a finger that rests.
void FollowFingerDrag::OnDrag(PointerEventData&) {}

void FollowFingerDrag::OnEndDrag(PointerEventData&) {
  // A drag already ended by the focus rule must not start a second flight home.
  if (!bDrag) return;
  bDrag = false;
  StartCoroutine("MoveBack");
}

void FollowFingerDrag::OnApplicationFocus(bool hasFocus) {
  OnFocusChange(hasFocus, appFoucs, bDrag, [this] { DragLost(); });
}

void FollowFingerDrag::DragLost() {
  EndDragAndFlyHome(*this, bDrag);
}

}  // namespace wok
