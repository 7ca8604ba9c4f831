/*
 * Scales an element up from nothing, past its size and back. startEffect arms the run, and Update
 * steps it until StepDilatation reports the return to the final size.
 */
#include "arcade/stack/enlarge.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(Enlarge) {
  GB_FIELD(finalSize);
  GB_FIELD(enlargmentVelocity);
  GB_FIELD(maxDilatationOffset);
  GB_FIELD(reachedMaxDilatation);
}

bool StepDilatation(Transform& t, Vector3 finalSize, float offset, float velocity,
                    bool& reachedMax) {
  const Vector2 target = reachedMax ? Vector2(finalSize.x, finalSize.y)
                                    : Vector2(finalSize.x + offset, finalSize.y + offset);
  // Velocity is measured along the diagonal: from 0 to 1.2 on both axes at speed 2 takes about
  // 0.85 seconds.
  const Vector2 s = Vector2::MoveTowards(Vector2(t.localScale.x, t.localScale.y), target,
                                         velocity * Time::deltaTime());
  t.localScale = Vector3(s.x, s.y, t.localScale.z);
  // Both axes arrive together on the straight path, so x stands for both.
  if (s.x != target.x) return false;
  if (!reachedMax) {
    reachedMax = true;
    return false;
  }
  return true;
}

void Enlarge::Awake() {
  // Must be read before OnEnable sets the scale to zero.
  finalSize = transform().localScale;
}

void Enlarge::OnEnable() {
  rect = getRect();
  transform().localScale = Vector3(0, 0, finalSize.z);
}

void Enlarge::startEffect() {
  transform().localScale = Vector3(0, 0, finalSize.z);
  reachedMaxDilatation = false;
  isFinished = false;
  isExecuting = true;
}

void Enlarge::Update() {
  if (!isExecuting) return;
  if (StepDilatation(transform(), finalSize, maxDilatationOffset, enlargmentVelocity,
                     reachedMaxDilatation)) {
    isExecuting = false;
    isFinished = true;
  }
}

}  // namespace arcade
