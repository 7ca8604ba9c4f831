/*
 * Runs one element's effects as its screen opens and closes. spawn only clears the timer and
 * flags; Update then waits for the element named in spawnAfterThisElement, counts the delay and
 * starts the spawn effects once. The effects report back through isFinished, from which Update
 * derives the spawnFinished that other elements wait on.
 */
#include "arcade/stack/gui_element.h"

#include <algorithm>

#include "arcade/stack/gui_effect.h"
#include "engine/ui/button.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(GUIElement) {
  m.Method("spawn", &GUIElement::spawn);
  m.Method("disappear", &GUIElement::disappear);
  m.Method("setElementVisible", &GUIElement::setElementVisible);
  m.Method("setElementHidden", &GUIElement::setElementHidden);
  GB_FIELD(secondsToWaitToStart);
  GB_FIELD(spawnFinished);
  GB_FIELD(spawnStarted);
  GB_FIELD(timeSinceActivated);
  GB_FIELD(originalAlpha);
}

void GUIElement::Awake() {
  canvasRenderer = GetComponent<CanvasRenderer>();
  if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

void GUIElement::spawn() {
  canvasRenderer = GetComponent<CanvasRenderer>();
  timeSinceActivated = 0;
  spawnStarted = spawnFinished = false;
}

void GUIElement::Update() {
  // With no spawn effects this is true at the first Update, so such an element does not hold up
  // those waiting for it.
  if (!spawnFinished)
    spawnFinished = std::all_of(spawnEffects.begin(), spawnEffects.end(),
                                [](const Ref<GUIEffect>& e) { return !e || e->isFinished; });
  // The timer stands still until the other element has spawned, so the delay counts from that
  // moment and not from the opening.
  if ((spawnAfterThisElement && !spawnAfterThisElement->spawnFinished) || spawnStarted) return;
  timeSinceActivated += Time::deltaTime();
  if (timeSinceActivated > secondsToWaitToStart) {
    for (const Ref<GUIEffect>& e : spawnEffects)
      if (e) e->startEffect();
    spawnStarted = true;
  }
}

void GUIElement::disappear() {
  for (const Ref<GUIEffect>& e : disappearEffects)
    if (e) e->startEffect();
}

// Puts the element back for the next opening. The disappear effects come last, so their reset
// decides any property both lists touch, such as the position.
void GUIElement::OnDisable() {
  for (const Ref<GUIEffect>& e : spawnEffects)
    if (e) e->reset();
  for (const Ref<GUIEffect>& e : disappearEffects)
    if (e) e->reset();
}

void GUIElement::setElementVisible() {
  if (canvasRenderer) canvasRenderer->SetAlpha(originalAlpha);
  if (auto* b = GetComponent<Button>()) b->interactable = true;
}

void GUIElement::setElementHidden() {
  if (canvasRenderer) canvasRenderer->SetAlpha(0);
  if (auto* b = GetComponent<Button>()) b->interactable = false;
}

bool GUIElement::isButton() const {
  return GetComponent<Button>() != nullptr;
}

}  // namespace arcade
