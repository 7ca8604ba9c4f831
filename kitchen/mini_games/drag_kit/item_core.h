#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"
#include "kitchen/mini_games/drag_kit/target_core.h"

namespace gb {
class Collider2D;
}

namespace drag_kit {

// A UI drag item brought onto target colliders, each carrying a `TargetCore`. It keeps its start
// pose, follows drags (held or gliding), glides home, connects to the target it touches, ticks
// it by the target's kind (once, every physics step, or every physics step the finger moved),
// counts finished targets and finishes when enough are done. What differs between games is in
// the virtual seams below.
class ItemCore : public gb::Component,
                 public gb::IBeginDragHandler,
                 public gb::IDragHandler,
                 public gb::IEndDragHandler {
  GB_CLASS(ItemCore, gb::Component)
 public:
  bool isDraggable = true;
  int targetsToBeDone = 0;
  std::vector<gb::Ref<gb::Collider2D>> targets;
  bool lepring = false;
  float draggingSpeed = 0;
  bool backToStartPosition = false;
  bool scaleWhenGrabbed = false;
  gb::Vector3 scaleVector;
  bool resizeWhenGrabbed = false;
  gb::Vector2 resizeVector;
  bool rotateWenGrabbed = false;
  gb::Vector3 rotationVector;
  gb::UIEvent<> itemDone;

  gb::Ref<gb::SceneObject> startParent;
  gb::Vector3 startPos;
  gb::Vector3 startScale;
  gb::Vector2 startDeltaSize;
  gb::Quaternion startRot;
  gb::Vector3 tempVector;
  gb::Vector3 targetMovePosition;
  bool onTargetPlace = false;
  gb::Vector3 lastFramePointerPos;
  gb::Vector3 currentPointerPos;
  gb::Ref<TargetCore> currentTarget;
  int currentTargetIndex = 0;
  int targetsDone = 0;
  gb::SequenceHandle lastCoroutine;

  int GetCurrentTargetIndex() { return currentTargetIndex; }
  // One counted target fewer is needed; reaching the count done finishes the item.
  void DecreseTargetsToBeDone();

  void OnTriggerEnter2D(gb::Collider2D* other) override;
  void OnTriggerExit2D(gb::Collider2D* other) override;

  // The pointer's screen position now (the first touch, else the mouse).
  static gb::Vector3 PointerScreenPosition();
  // The main camera's world point of a screen point.
  static gb::Vector3 ScreenToWorld(gb::Vector3 screen);

 protected:
  // The start pose of the item; `targetsDone` = 0.
  void RecordStart();
  // The grab options applied, and undone.
  void ApplyGrabPose();
  void UndoGrabPose();
  // One drag step towards a world point: at once, or gliding by `draggingSpeed` (then, with
  // `snapWithin` above 0, put there once the local position is that close).
  void MoveTowards(gb::Vector3 point, float snapWithin);
  // Back under `startParent` with the start pose, gliding to `startPos`.
  void BackToStart();
  // After two physics steps, each physics step moves the local position a part of the way.
  gb::SequenceHandle GlideTo(gb::Vector3 localTarget);
  // Stops ticking and listening to the current target.
  void DisconnectFromTarget();
  // The collider off, the body out of the simulation, not draggable.
  void SwitchOff();
  // The collider on, the body simulated, draggable, no target counted.
  void SwitchOn();
  // Raises `itemDone` after `seconds`.
  void RaiseItemDoneAfter(float seconds);

  // Seams. Any contact, target or not.
  virtual void OnAnyContact() {}
  // A contact with a listed target, after it became the current one and before it is ticked.
  virtual void OnTargetContact(TargetCore& /*target*/) {}
  // The tick of an on-enter target.
  virtual void EnterTick(TargetCore& target) { target.Tick(transform()); }
  // After each tick of a stay or rub sequence.
  virtual void AfterStepTick(TargetCore& /*target*/) {}
  // The end of any contact, before the target test.
  virtual void OnContactEnd() {}
  // The current target raised its done event, before it is counted.
  virtual void OnTargetFinished() {}
  // Whether reaching the count finishes the item now.
  virtual bool MayFinish() const { return true; }
  // Finishing the item.
  virtual void ItemDone() = 0;

 private:
  void TargetDone();
  gb::Sequence Stay(gb::Ref<TargetCore> target);
  gb::Sequence Rub(gb::Ref<TargetCore> target);
  gb::Sequence Glide(gb::Vector3 localTarget);
  gb::Sequence ItemDoneLater(float seconds);
  gb::UIEventBase::ListenerId listening_ = 0;
  gb::SequenceHandle glide_;
};

}  // namespace drag_kit
