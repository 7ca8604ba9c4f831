#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace wok {

// A piece of cut dough dragged onto a tray: it flies into the nearest free place in reach,
// reports "Dough" and stays there; released without a place it flies back. The fried spring
// roll (`RawSpringRoll`) is the same piece with the few values of `Kind` changed.
class RawDoughCut : public gb::Component,
                    public gb::IBeginDragHandler,
                    public gb::IDragHandler,
                    public gb::IEndDragHandler {
  GB_CLASS(RawDoughCut, gb::Component)
 public:
  static inline gb::Static<bool> bEnabled{false};

  gb::Vector3 StartPosition;
  gb::Vector3 StartScale{1, 1, 1};
  gb::Vector3 DragScale{1.6f, 1, 1};
  gb::Vector3 EndScale{1.2f, 0.75f, 1};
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

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

  void SetFryerStartPostionAndScale();
  void TestTarget();
  gb::Sequence SnapToTarget(gb::SceneObject* place);
  gb::Sequence MoveBack();

 protected:
  // What a kind of piece changes: its class-wide switch, the scene object of its top limit when
  // none is set, whether the bottom limit applies, its scales and the step it reports.
  struct Kind {
    gb::Static<bool>* enabled;
    const char* topLimitName;
    bool bottomLimit;
    gb::Vector3 dragScale;
    gb::Vector3 endScale;
    gb::Vector3 fryerEndScale;
    const char* settledStep;
  };
  virtual const Kind& kind() const;
  bool Enabled() const { return *kind().enabled; }

 private:
  gb::Sequence TakeStartPose();
};

}  // namespace wok
