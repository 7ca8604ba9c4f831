#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace wok {

// What the pieces taken one at a time from their place share (a cut dough piece, a fried roll, a
// baked cookie): where they start and their scales, their places and movement limits, and the
// drag itself. Picked up, the piece follows the finger within its limits and tests for a place
// with its "TestTarget"; released, or when the release is lost to a focus change, it flies home
// with its "MoveBack".
class FollowFingerDrag : public gb::Component,
                         public gb::IBeginDragHandler,
                         public gb::IDragHandler,
                         public gb::IEndDragHandler {
 public:
  gb::Vector3 StartPosition;
  gb::Vector3 StartScale{1, 1, 1};
  gb::Vector3 DragScale;
  gb::Vector3 EndScale;
  bool bDrag = false;
  float x = 0;
  float y = 0;
  gb::Vector3 diffPos;
  bool bIskoriscen = false;
  gb::Ref<gb::Transform> TestPoint;
  std::vector<gb::Ref<gb::Transform>> TargetPoint;
  float testDistance = 0.5f;
  gb::Ref<gb::Transform> ParentOld;
  gb::Ref<gb::Transform> DragItemParent;
  float scaleFactor = 1;
  gb::Ref<gb::Transform> TestTopMovementLimit;
  gb::Ref<gb::Transform> TestBotMovementLimit;
  gb::Ref<gb::Transform> TopMovementLimit;
  gb::Ref<gb::Transform> BotMovementLimit;
  bool bMovingBack = false;
  bool appFoucs = true;

  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

  virtual void TestTarget() = 0;

 protected:
  FollowFingerDrag(gb::Vector3 dragScale, gb::Vector3 endScale)
      : DragScale(dragScale), EndScale(endScale) {}

  // The piece's class-wide switch: off, it neither picks up nor follows.
  virtual bool Enabled() const = 0;

  // The transforms the drag is held by (see ClampToMovementLimits).
  struct MovementLimits {
    gb::Transform* testTop;
    gb::Transform* top;
    gb::Transform* testBottom;
    gb::Transform* bottom;
  };
  virtual MovementLimits Limits();

  // Where the piece lies now is its home (`ParentOld`, `StartPosition`); while dragged it is
  // held by "ActiveItemHolder".
  void RememberHome();

  // Just picked up: after the tutorial stops, before the first target test.
  virtual void PickedUp() {}
  // Focus came back during a drag, so the release was lost: the piece flies home.
  virtual void DragLost();
};

}  // namespace wok
