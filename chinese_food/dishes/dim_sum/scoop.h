#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace gb {
class Animator;
class Image;
}  // namespace gb

namespace wok {

// The filling scoop of the dim-sum machine scene: dragged over the dish of filling it loads up
// drag event by drag event; over the piece at the working place it tips and the filling slides
// onto the piece, whose tap action it then switches on; then it flies home and waits until the
// scene brings the next piece (`bIskoriscen` cleared).
class Scoop : public gb::Component,
              public gb::IBeginDragHandler,
              public gb::IDragHandler,
              public gb::IEndDragHandler {
  GB_CLASS(Scoop, gb::Component)
 public:
  gb::Quaternion StartRotation;
  gb::Vector3 StartPosition;
  bool bIskoriscen = false;
  bool bDrag = false;
  float x = 0;
  float y = 0;
  gb::Vector3 diffPos;
  float testDistance1 = 0.5f;
  float testDistance = 0.9f;
  gb::Ref<gb::Animator> animScoop;
  gb::Ref<gb::Transform> TestPoint;
  gb::Ref<gb::Transform> TargetPointDish;
  std::vector<gb::Ref<gb::Transform>> TargetPointsMold;
  gb::Ref<gb::Transform> TestTopMovementLimit;
  gb::Ref<gb::Transform> TopMovementLimit;
  bool bEnableDrag = true;
  bool bTakeFill = false;
  gb::Ref<gb::Image> imgFillInScoop;
  gb::Ref<gb::Image> imgFillOnDough;
  bool bMold = false;
  bool bShowTut = true;
  bool bMovingBack = false;
  bool appFoucs = true;

  void OnEnable() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

  void StartMoveBack();
  void AnimFillDimSumStart() {}
  void AnimFillDimSumEnd();

  gb::Sequence CTakeFill();
  gb::Sequence CFillDimSum();
  gb::Sequence MoveBack();

 private:
  void TargetTest();
  bool enabledBefore_ = false;
};

}  // namespace wok
