/*
 * Gives the screen effects their shared life cycle: subclasses set isExecuting in startEffect,
 * Update then calls EffectUpdate each frame, and disabling the object stops the run.
 */
#include "arcade/stack/gui_effect.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(GUIEffect) {
  m.Method("startEffect", &GUIEffect::startEffect);
  m.Method("reset", &GUIEffect::reset);
  GB_FIELD(secondsToWaitToStart);
  GB_FIELD(isExecuting);
  GB_FIELD(isFinished);
}

RectTransform* GUIEffect::getRect() {
  return GetComponent<RectTransform>();
}

void GUIEffect::Awake() {
  rect = getRect();
}

void GUIEffect::Start() {
  rect = getRect();
}

void GUIEffect::Update() {
  if (isExecuting) EffectUpdate();
}

void GUIEffect::OnDisable() {
  isExecuting = false;
}

// Tries the given canvas rectangle first, then the element's parent, and falls back to the
// screen's size in pixels when neither exists.
Vector2 ParentCanvasSize(const Ref<RectTransform>& canvasParentRect, RectTransform* element) {
  RectTransform* r =
      canvasParentRect ? canvasParentRect.get() : (element ? element->parentRect() : nullptr);
  if (!r) return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const Rect size = r->rect();
  return Vector2(size.width, size.height);
}

}  // namespace arcade
