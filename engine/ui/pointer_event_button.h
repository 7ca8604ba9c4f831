#pragma once

#include "engine/ui/button.h"

namespace gb {

// A button that also raises onDown and onUp when the primary button goes down or up on it
// (while it is interactable), besides the click.
class PointerEventButton : public Button {
  GB_CLASS(PointerEventButton, Button)
 public:
  UIEvent<> onDown;
  UIEvent<> onUp;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
};

}  // namespace gb
