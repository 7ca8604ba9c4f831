#pragma once

#include "engine/engine.h"
#include "engine/ui/button.h"

namespace wok {

// A button that also raises its own pointer-down and pointer-up events, except for a finger
// that is dragging (one that scrolls a picker strip does not press it).
class CustomButton : public gb::Button {
  GB_CLASS(CustomButton, gb::Button)
 public:
  using ButtonDownEvent = gb::UIEvent<>;
  using ButtonUpEvent = gb::UIEvent<>;
  ButtonDownEvent onDown;
  ButtonUpEvent onUp;

  void OnPointerDown(gb::PointerEventData& eventData) override;
  void OnPointerUp(gb::PointerEventData& eventData) override;
};

}  // namespace wok
