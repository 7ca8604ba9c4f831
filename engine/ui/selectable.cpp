/*
 * Tracks press and hover from pointer events and tints the target graphic to match. The handlers
 * apply the tint at once, and LateUpdate applies it again, so a change to the interactable flag, a
 * canvas group or the colours shows without any notification.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/internal/event_system_module.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"

namespace gb {

GB_DEFINE_CLASS(Selectable) {
  m.Method("Select", &Selectable::Select);
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::Select() {
  if (auto* es = EventSystemModule::Get()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  // Set even when not interactable; ApplyTint checks that first, so the disabled colour still
  // wins.
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  ApplyTint();
}

void Selectable::OnDisable() {
  // Cleared so that an old press or hover does not tint the graphic after the next enable.
  pressed_ = hovered_ = false;
  if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint)
    g->rendererColor = Color::white();
}

void Selectable::LateUpdate() {
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic.get();
  if (!g || transition != Transition::ColorTint) return;
  Color c = colors.normalColor;
  if (!IsInteractable())
    c = colors.disabledColor;
  else if (pressed_ && hovered_)
    c = colors.pressedColor;
  else if (pressed_)
    c = colors.pressedColor;
  g->rendererColor = c * colors.colorMultiplier;
  // Takes alpha from the unmultiplied colour, so colorMultiplier affects brightness but not
  // opacity.
  g->rendererColor.a = c.a;
}

}  // namespace gb
