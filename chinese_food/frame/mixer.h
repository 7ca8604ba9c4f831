/*
 * Declares a draggable tool whose instance fields hold one drag and its flight home, while three
 * static flags publish the result to the scenes. Init fills the resting pose, OnBeginDrag the grip
 * offset, and Update the values derived from the pointer.
 */
#pragma once

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace gb {
class Animator;
}

namespace wok {

// A whisk, spatula or electric hand mixer dragged into a bowl rectangle. The mixing scenes
// poll its class-wide flags every frame.
class Mixer : public gb::Component,
              public gb::IBeginDragHandler,
              public gb::IDragHandler,
              public gb::IEndDragHandler {
  GB_CLASS(Mixer, gb::Component)
 public:
  // One set of flags serves all mixers, so a scene need not know which tool is in hand.
  static inline gb::Static<bool> bEnabled{false};
  static inline gb::Static<bool> bMixBowl{false};
  static inline gb::Static<bool> bHandMixer{false};

  // Only the electric hand mixer has one (its beaters).
  gb::Ref<gb::Animator> animMixer;
  gb::Quaternion StartRotation;
  gb::Vector3 StartPosition;
  gb::Vector3 StartScale{1, 1, 1};
  int DragRotation = 0;
  gb::Quaternion DragRotation2;
  float EndScaleFactor = 1;
  bool bDrag = false;
  float x = 0;
  float y = 0;
  gb::Vector3 diffPos;
  // Vector from the tip, TestPoint, to the tool's origin, renewed on each dragged frame.
  gb::Vector3 diffTP;
  gb::Ref<gb::Transform> ParentOld;
  gb::Ref<gb::Transform> BowlParent;
  gb::Ref<gb::Transform> ParentActiveItem;
  gb::Ref<gb::Transform> TestPoint;
  // Opposite corners of the bowl area. Both must be assigned before dragging is enabled, as
  // TestTarget reads them without a check.
  gb::Ref<gb::Transform> LimitTopLeft;
  gb::Ref<gb::Transform> LimitBotomRight;
  bool bInBowl = false;
  gb::Vector3 tmpPosM;
  gb::Ref<gb::Transform> TestTopMovementLimit;
  gb::Ref<gb::Transform> TestBotMovementLimit;
  gb::Ref<gb::Transform> TopMovementLimit;
  gb::Ref<gb::Transform> BotMovementLimit;
  // True during the flight home; new drags are refused until it ends.
  bool bMovingBack = false;
  bool appFoucs = true;

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

  void Init();
  void EndMixing();
  void TestTarget();
  gb::Sequence MoveBack();
};

}  // namespace wok
