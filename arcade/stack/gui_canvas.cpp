/*
 * Opens and closes one screen on behalf of its elements. Opening re-arms each element, whose own
 * Update later starts the spawn effects; closing starts the disappear effects at once and lets
 * Update count down to deactivation. Each direction first stops the other's effects, so that the
 * two do not move the same element together.
 */
#include "arcade/stack/gui_canvas.h"

#include "arcade/stack/gui_effect.h"
#include "arcade/stack/gui_element.h"
#include "engine/ui/button.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(GUICanvas) {
  m.Method("activateCanvas", &GUICanvas::activateCanvas);
  m.Method("deactivateCanvas", &GUICanvas::deactivateCanvas);
  GB_FIELD(isDeactivating);
  GB_FIELD(secondsToWaitBeforeDeactivating);
  GB_FIELD(elapsedSecondsSinceDeactivating);
}

void GUICanvas::Awake() {
  guiElements.clear();
  for (GUIElement* e : GetComponentsInChildren<GUIElement>()) guiElements.emplace_back(e);
}

void GUICanvas::SetButtonsInteractable(bool on) {
  for (Button* b : GetComponentsInChildren<Button>(true)) b->interactable = on;
}

// What opening does besides activating the screen.
void GUICanvas::Open() {
  isDeactivating = false;
  for (const Ref<GUIElement>& e : guiElements)
    if (e)
      for (const Ref<GUIEffect>& d : e->disappearEffects)
        if (d) d->isExecuting = false;
  SetButtonsInteractable(true);
  for (const Ref<GUIElement>& e : guiElements)
    if (e) e->spawn();
}

void GUICanvas::OnEnable() {
  Open();
}

void GUICanvas::activateCanvas() {
  isDeactivating = false;
  gameObject()->SetActive(true);
  // SetActive runs OnEnable only if the screen was inactive, so a screen still closing needs this
  // call. After OnEnable it merely repeats the same resets.
  Open();
}

void GUICanvas::deactivateCanvas() {
  SetButtonsInteractable(false);
  for (const Ref<GUIElement>& e : guiElements)
    if (e)
      for (const Ref<GUIEffect>& s : e->spawnEffects)
        if (s) s->isExecuting = false;
  for (const Ref<GUIElement>& e : guiElements)
    if (e) e->disappear();
  isDeactivating = true;
  // Closing again during the delay starts the count over.
  elapsedSecondsSinceDeactivating = 0;
}

void GUICanvas::Update() {
  if (!isDeactivating) return;
  elapsedSecondsSinceDeactivating += Time::deltaTime();
  if (elapsedSecondsSinceDeactivating > secondsToWaitBeforeDeactivating) {
    // Disabling the elements makes them reset their effects, ready for the next opening.
    gameObject()->SetActive(false);
  }
}

}  // namespace arcade
