#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"

namespace gb {
class Animator;
class Image;
}  // namespace gb

namespace wok {

// The generic draggable ingredient or tool of the dish scenes. Dragged with a finger, it snaps
// onto the nearest of its target points and runs the snap script of its `animationType`
// (DragSnapTable); without a target in reach it flies home.
class DragItem : public gb::Component,
                 public gb::IBeginDragHandler,
                 public gb::IDragHandler,
                 public gb::IEndDragHandler {
  GB_CLASS(DragItem, gb::Component)
 public:
  // The drag gate: negative lets every item start a drag, n >= 0 only items whose ItemNo is n.
  static inline gb::Static<int> OneItemEnabledNo{-1};

  int ItemNo = 0;
  std::string animationType = "";
  std::vector<gb::Ref<gb::Transform>> TargetPoint;
  int targetPointIndex = -1;
  float testDistance = 1.5f;
  gb::Ref<gb::Transform> TestPoint;
  bool bTestOnlyOnEndDrag = true;
  bool bOnlyEmptyTargetPoints = false;
  gb::Vector3 StartPosition;
  gb::Ref<gb::Transform> ParentOld;
  gb::Ref<gb::Transform> DragItemParent;
  bool bDrag = false;
  bool bIskoriscen = false;
  bool bMovingBack = false;
  float x = 0;
  float y = 0;
  gb::Vector3 diffPos;
  gb::PointerEventData pointerEventData;
  gb::Ref<gb::Animator> animator;
  gb::Ref<gb::Transform> TestTopMovementLimit;
  gb::Ref<gb::Transform> TopMovementLimit;
  gb::Ref<gb::Transform> TestBotMovementLimit;
  gb::Ref<gb::Transform> BotMovementLimit;
  gb::Ref<gb::Image> Shadow;
  bool bShowShadow = false;
  bool appFoucs = true;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

  void TestTarget();
  void StartMoveBack();
  void AnimationFinished();
  void CutDough();
  void PitcherFillWater();

  gb::Sequence CStart();
  gb::Sequence MoveBack();
  gb::Sequence HideShadow();
  gb::Sequence ShowShadow();
  // The snap script: the common start, then the first matching row of DragSnapTable.
  gb::Sequence SnapToTarget(gb::SceneObject* target);

  // Building blocks of the snap scripts (child sequences of SnapToTarget).
  // snap xk (with offset: the test point, not the pivot, lands on the target); when
  // `scaleTo` is given the local scale eases to it with the same t.
  gb::Sequence SnapMove(gb::Transform* target, float k, bool withOffset);
  gb::Sequence SnapMoveScaling(gb::Transform* target, float k, gb::Vector3 scaleTo);
  gb::Sequence SnapMoveScalingToCurrent(gb::Transform* target, float k, bool withOffset,
                                        gb::Vector3 scaleTo);
  // fly off dx: the arc to the left or right, then 0.3 s.
  gb::Sequence FlyOff(float dx);
  // hold: waits while the game is paused.
  gb::Sequence Hold();
  void PlayAnimation(const std::string& state, bool fromStart);
  void AnimatorOn();
  void SendToScene(const std::string& method, const gb::MethodArg& arg);
  void RestartTargetTest();
  // Whether the finger of the last drag begin is still down.
  bool StillDragging() const;
};

}  // namespace wok
