#pragma once

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace wok {

class CutScript;

// The knife handle: a drag moves the knife along the armed cut of the scene's CutScript.
class Knife_wok : public gb::Component,
                  public gb::IBeginDragHandler,
                  public gb::IDragHandler,
                  public gb::IEndDragHandler {
  GB_CLASS(Knife_wok, gb::Component)
 public:
  static inline gb::Static<bool> bEnableDrag{false};

  gb::Ref<CutScript> cs;
  gb::Vector3 diffPos;
  bool bDrag = false;

  void Start() override;
  void OnBeginDrag(gb::PointerEventData& eventData) override;
  void OnDrag(gb::PointerEventData& eventData) override;
  void OnEndDrag(gb::PointerEventData& eventData) override;
};

}  // namespace wok
