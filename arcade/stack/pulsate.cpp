/*
 * Runs an endless swell and shrink once startEffect is called, with the scale found in Awake as
 * the resting size.
 */
#include "arcade/stack/pulsate.h"

#include "arcade/stack/enlarge.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(Pulsate) {
  GB_FIELD(finalSize);
  GB_FIELD(enlargmentVelocity);
  GB_FIELD(maxDilatationOffset);
  GB_FIELD(reachedMaxDilatation);
}

void Pulsate::Awake() {
  finalSize = transform().localScale;
}

void Pulsate::OnEnable() {
  rect = getRect();
  isFinished = true;
}

void Pulsate::startEffect() {
  reachedMaxDilatation = false;
  isFinished = false;
  isExecuting = true;
}

void Pulsate::Update() {
  if (!isExecuting) return;
  // A true result marks a finished cycle; clearing the flag starts the next swell, as isExecuting
  // stays set.
  if (StepDilatation(transform(), finalSize, maxDilatationOffset, enlargmentVelocity,
                     reachedMaxDilatation))
    reachedMaxDilatation = false;
}

}  // namespace arcade
