#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace gb {

// A UI button: a click (press and release over it, without a drag) of the primary button runs
// onClick while the button is active and interactable. onClick holds the scene-data bindings
// by method name and the listeners code adds at run time; a click runs a snapshot of them.
class Button : public Selectable, public IPointerClickHandler {
  GB_CLASS(Button, Selectable)
 public:
  using ButtonClickedEvent = UIEvent<>;
  ButtonClickedEvent onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // What a click does: onClick, when the button is active and interactable.
  void Press();
};

}  // namespace gb
