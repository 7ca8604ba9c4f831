#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/event_handlers.h"

namespace gb {

class Graphic;

// Base of the UI controls: an interactable flag (also switched off by a canvas group above)
// and a colour tint of its target graphic for the normal, pressed and disabled states.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  GB_CLASS(Selectable, Component)
 public:
  enum class Transition { None, ColorTint };
  struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color(245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1);
    Color pressedColor = Color(200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1);
    Color selectedColor = Color(245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1);
    Color disabledColor = Color(200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 0.5f);
    float colorMultiplier = 1;
  };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;  // the graphic on the same object when not set
  ColorBlock colors;

  // Own flag and every canvas group above.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }
  bool IsHighlighted() const { return hovered_; }
  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 protected:
  void ApplyTint();

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace gb
