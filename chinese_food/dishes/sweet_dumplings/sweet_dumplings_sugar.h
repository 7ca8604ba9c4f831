#pragma once

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"

namespace gb {
class Image;
}

namespace wok {

// One dumpling of the sugar glaze: dragged into the sugar tray, rubbed there until its coat is
// complete while it spins, then it flies back to its place. Only one dumpling is worked on at a
// time: the one under `ActiveItemHolder`.
class SweetDumplingsSugar : public gb::Component,
                            public gb::IBeginDragHandler,
                            public gb::IDragHandler,
                            public gb::IEndDragHandler {
  GB_CLASS(SweetDumplingsSugar, gb::Component)
 public:
  gb::Ref<gb::Transform> TestPoint;
  gb::Ref<gb::Transform> TestTopMovementLimit;
  gb::Ref<gb::Transform> TestBotMovementLimit;
  gb::Ref<gb::Transform> TopMovementLimit;
  gb::Ref<gb::Transform> BotMovementLimit;
  gb::Ref<gb::Transform> TrayLimitTopLeft;
  gb::Ref<gb::Transform> TrayLimitBottomRight;
  gb::Ref<gb::Transform> ActiveItemHolder;
  gb::Quaternion StartRotation;
  gb::Vector3 StartPosition;
  gb::Ref<gb::Transform> StartParent;
  bool bIskoriscen = false;
  bool bDrag = false;
  float x = 0;
  float y = 0;
  gb::Vector3 diffPos;
  gb::PointerEventData pointerEventData;
  bool bEnableDrag = true;
  bool bInSugar = false;
  float sugarAlpha = 0;
  gb::Ref<gb::Image> sugar;
  float sign = 1;
  bool bMovingBack = false;
  bool appFoucs = true;
  // The rubbing hint has not yet been completed in this scene.
  static inline gb::Static<bool> bFirstTut{true};

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

  void TestTarget();
  void StartMoveBack();
  gb::Sequence MoveBack();

 private:
  bool InTray(gb::Vector3 p) const;
};

}  // namespace wok
