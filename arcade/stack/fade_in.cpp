/*
 * Raises a canvas renderer's alpha from zero to the value it had at Awake. startEffect leaves the
 * alpha alone, so a run continues from the current value unless reset came first.
 */
#include "arcade/stack/fade_in.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(FadeIn) {
  GB_FIELD(animationVelocity);
  GB_FIELD(originalAlpha);
}

void FadeIn::Awake() {
  canvasRenderer = GetComponent<CanvasRenderer>();
  // Read here because OnEnable then zeroes the alpha.
  if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

void FadeIn::OnEnable() {
  if (canvasRenderer) canvasRenderer->SetAlpha(0);
}

void FadeIn::Start() {
  GUIEffect::Start();
  reset();
}

void FadeIn::startEffect() {
  isExecuting = true;
  isFinished = false;
}

void FadeIn::EffectUpdate() {
  if (!canvasRenderer) return;
  const float alpha = Mathf::MoveTowards(canvasRenderer->GetAlpha(), originalAlpha,
                                         animationVelocity * Time::deltaTime());
  canvasRenderer->SetAlpha(alpha);
  // MoveTowards does not overshoot, so the exact comparison is met.
  if (alpha == originalAlpha) isExecuting = false;
}

void FadeIn::reset() {
  if (canvasRenderer) canvasRenderer->SetAlpha(0);
  isExecuting = false;
  isFinished = false;
}

}  // namespace arcade
