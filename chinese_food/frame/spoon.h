#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace wok {

// A ladle or strainer dragged over a dish: it picks up the nearest item at its working end,
// carries it, and puts it down at the next target the scene hands it.
class Spoon : public gb::Component,
              public gb::IBeginDragHandler,
              public gb::IDragHandler,
              public gb::IEndDragHandler {
  GB_CLASS(Spoon, gb::Component)
 public:
  gb::Vector3 StartPosition;
  bool bIskoriscen = false;
  bool bDrag = false;
  float x = 0;
  float y = 0;
  gb::Vector3 diffPos;
  float testDistance = 0.25f;
  int childIndex = 0;
  gb::Ref<gb::Transform> ParentOld;
  gb::Ref<gb::Transform> DragItemParent;
  gb::Ref<gb::Transform> DragItemParent2;
  gb::Ref<gb::Transform> TestPoint;
  std::vector<gb::Ref<gb::Transform>> TargetPoint;
  gb::Ref<gb::Transform> TestTopMovementLimit;
  gb::Ref<gb::Transform> TestBotMovementLimit;
  gb::Ref<gb::Transform> TopMovementLimit;
  gb::Ref<gb::Transform> BotMovementLimit;
  gb::Ref<gb::Transform> DishTopLeft;
  gb::Ref<gb::Transform> DishBottomRight;
  gb::Vector3 TL;
  gb::Vector3 BR;
  gb::Vector3 PrevPos;
  bool bInDish = false;
  gb::Ref<gb::Transform> activeItem;
  bool bEmpty = true;
  float snapSpeed = 0.5f;
  bool bMovingBack = false;
  bool appFoucs = true;

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

  void TestTarget();
  void StartMoveBack();
  gb::Sequence SnapToTarget(gb::SceneObject* target);
  gb::Sequence MoveBack();

 private:
  gb::Sequence TakeStartPose();
};

}  // namespace wok
