/*
 * Declares a strip item that takes part in the pointer events of its strip and drives its own
 * drag, snap and return. The flags in the class record which phase a gesture is in, while
 * bEnableDrag is one switch for all items.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"

namespace gb {
class Animator;
class ScrollRect;
}  // namespace gb

namespace wok {

class ScrollMenu;

// A picker item that is pulled down out of its strip onto a drop target. Sideways drags
// scroll the strip; a finger that moves down by 5 % of the screen height picks the item up.
class ScrollMenuDragItem : public gb::Component,
                           public gb::IPointerClickHandler,
                           public gb::IBeginDragHandler,
                           public gb::IDragHandler,
                           public gb::IEndDragHandler {
  GB_CLASS(ScrollMenuDragItem, gb::Component)
 public:
  // Shared by all items: while one of them is being used on a target, none can be tapped or
  // dragged.
  static inline gb::Static<bool> bEnableDrag{true};

  // Counts from 1; the page's unlock flags are asked with buttonNo - 1.
  int buttonNo = 0;
  gb::Ref<ScrollMenu> scrollMenu;
  // A snapshot taken at the last tap or drag start, not a live state.
  bool bLocked = false;
  std::string animationType = "";
  gb::Ref<gb::Animator> animator;
  std::vector<gb::Ref<gb::Transform>> TargetPoint;
  gb::Ref<gb::Transform> TestPoint;
  float testDistance = 1;
  int targetPointIndex = -1;
  // False tests every 0.1 s during the drag, true tests once on release.
  bool bTestOnlyOnEndDrag = false;
  float DragScaleFactor = 1;
  gb::Vector3 StartScale;
  gb::Ref<gb::Transform> TopMovementLimit;
  gb::Ref<gb::Transform> BotMovementLimit;
  gb::Ref<gb::Transform> TestTopMovementLimit;
  gb::Ref<gb::Transform> TestBotMovementLimit;
  gb::Ref<gb::ScrollRect> scrollRect;
  // The slot the item returns to; it has to be recorded before the item moves to DragItemParent.
  gb::Ref<gb::Transform> ParentOld;
  gb::Ref<gb::Transform> DragItemParent;
  gb::Vector3 diffPos;
  float mouseStartDragPosY = 0;
  bool bDrag = false;
  // True from the pick-up to the end of the gesture, which then belongs to the item and no longer
  // to the strip.
  bool bInitBeginDrag = false;
  bool bMovingBack = false;
  // Set when a snap is accepted, and blocks further pick-ups; SnapToTarget clears it again for
  // fillPlate and dimSumFlavor.
  bool bIskoriscen = false;
  bool appFoucs = true;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnPointerClick(gb::PointerEventData& eventData) override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

  void Init();
  void TestTarget();
  void StartMoveBack();
  void AnimationFinished();
  void InitBeginDrag(gb::PointerEventData& eventData);

  gb::Sequence SnapToTarget(gb::SceneObject* target);
  gb::Sequence MoveBack();
  gb::Sequence CScaleOnBeginDrag();

 private:
  bool LockedOnShownPage() const;
  float DownFraction(const gb::PointerEventData& eventData) const;
};

}  // namespace wok
