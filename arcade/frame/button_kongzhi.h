/*
 * Declares a hover effect driven wholly by the UI's pointer events, with no state of its own
 * beyond the object's scale.
 */
#pragma once

#include "engine/engine.h"
#include "engine/ui/event_handlers.h"

namespace arcade {

// A UI button that shrinks a little while the pointer is over it.
class ButtonKongzhi : public gb::Component,
                      public gb::IPointerEnterHandler,
                      public gb::IPointerExitHandler,
                      public gb::IPointerClickHandler,
                      public gb::IPointerDownHandler,
                      public gb::IPointerUpHandler {
  GB_CLASS(ButtonKongzhi, gb::Component)
 public:
  void OnPointerEnter(gb::PointerEventData& eventData) override;
  void OnPointerExit(gb::PointerEventData& eventData) override;
  // Click, press and release are accepted but do nothing, so the hover scale stays until the
  // pointer leaves.
  void OnPointerClick(gb::PointerEventData&) override {}
  void OnPointerDown(gb::PointerEventData&) override {}
  void OnPointerUp(gb::PointerEventData&) override {}
};

}  // namespace arcade
