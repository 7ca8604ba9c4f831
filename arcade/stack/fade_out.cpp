/*
 * Lowers a canvas renderer's alpha to zero at a steady rate. The element stays transparent until
 * reset gives back the alpha recorded at Awake.
 */
#include "arcade/stack/fade_out.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(FadeOut) {
  GB_FIELD(animationVelocity);
  GB_FIELD(originalAlpha);
}

void FadeOut::Awake() {
  canvasRenderer = GetComponent<CanvasRenderer>();
  if (canvasRenderer) originalAlpha = canvasRenderer->GetAlpha();
}

void FadeOut::Start() {
  GUIEffect::Start();
  reset();
}

void FadeOut::startEffect() {
  isExecuting = true;
  isFinished = false;
}

void FadeOut::EffectUpdate() {
  if (!canvasRenderer) return;
  const float alpha =
      Mathf::MoveTowards(canvasRenderer->GetAlpha(), 0, animationVelocity * Time::deltaTime());
  canvasRenderer->SetAlpha(alpha);
  // Only the running flag drops here; isFinished stays false, as startEffect left it.
  if (alpha == 0) isExecuting = false;
}

void FadeOut::reset() {
  if (canvasRenderer) canvasRenderer->SetAlpha(originalAlpha);
  isExecuting = false;
  isFinished = false;
}

}  // namespace arcade
