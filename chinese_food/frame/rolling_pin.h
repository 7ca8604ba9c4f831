#pragma once

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace wok {

// The rolling pin of the dough-stretching scenes: dragged inside a box over the dough, it
// tilts and grows with its height and reports every drag step.
class RollingPin : public gb::Component,
                   public gb::IBeginDragHandler,
                   public gb::IDragHandler,
                   public gb::IEndDragHandler {
  GB_CLASS(RollingPin, gb::Component)
 public:
  using StretchDoughAction = gb::Event<>;
  static inline gb::Static<StretchDoughAction> OnStretchDough;

  gb::Vector3 StartPosition;
  gb::Vector3 StartScale{1, 1, 1};
  gb::Vector3 EndScale{1, 1, 1};
  float EndScaleFactor = 1;
  bool bEnabled = false;
  bool bDrag = false;
  bool bStretchDough = false;
  float x = 0;
  float y = 0;
  gb::Vector3 diffPos;
  float limitDistance = 1;
  float normDistance = 0;
  gb::Ref<gb::Transform> LimitTopLeft;
  gb::Ref<gb::Transform> LimitBotomRight;
  bool bMovingBack = false;
  bool appFoucs = true;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

  void EndStretching();
  gb::Sequence MoveBack();

 private:
  gb::Sequence TakeStartPose();
};

}  // namespace wok
