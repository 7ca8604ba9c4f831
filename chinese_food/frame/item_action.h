#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace gb {
class Animator;
}

namespace wok {

enum class itemActionType {
  none = 0,
  plug = 1,
  fill = 2,
  PlateNoodles = 3,
  sweetDumplings = 4,
  StoveOn = 5,
  chocolateBowl = 6,
  fortuneCookieMessage = 7,
  machineOn = 8,
  shapeDimSum = 9,
  shapeSpringRolls = 10,
};

// One tap on a kitchen prop (plug in, switch on, take the plate, shape a piece, tip a dish):
// the action kind decides what the tap does and which step the scene hears of.
class ItemAction : public gb::Component,
                   public gb::IPointerDownHandler,
                   public gb::IBeginDragHandler,
                   public gb::IDragHandler,
                   public gb::IEndDragHandler {
  GB_CLASS(ItemAction, gb::Component)
 public:
  bool bEnabled = true;
  bool bClickForAction = false;
  bool bDragForAction = false;
  std::string gamePhaseState = "";
  itemActionType actionType = itemActionType::none;
  gb::Vector3 StartPos;
  gb::Ref<gb::Transform> EndPos;
  int phase = 0;
  gb::Ref<gb::Animator> animator;
  int makeSweetDumplingsPhase = 0;

  void Awake() override;
  void OnPointerDown(gb::PointerEventData& eventData) override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;

  gb::Sequence CMakeSweetDumplings();
  gb::Sequence WaitEnable(float timeE);

 private:
  void Off();
};

}  // namespace wok
