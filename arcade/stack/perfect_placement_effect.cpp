/*
 * Fades and widens a sprite until its lifetime runs out, then destroys its object. Start takes the
 * colour and the x and z scale from the scene, and Update advances them by the frame time.
 */
#include "arcade/stack/perfect_placement_effect.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(PerfectPlacementEffect) {
  GB_FIELD(lifetime);
  GB_FIELD(fadeSpeed);
  GB_FIELD(scaleSpeed);
  GB_FIELD(localScale);
  GB_FIELD(RateoScaleValueX);
  GB_FIELD(RateoScaleValueZ);
}

void PerfectPlacementEffect::Start() {
  if (spriteRenderer) effectColor = spriteRenderer->color;
  RateoScaleValueX = transform().localScale.x;
  RateoScaleValueZ = transform().localScale.z;
  transform().localScale = Vector3(RateoScaleValueX, localScale.y, RateoScaleValueZ);
  // Start applies the configured height once; from the first Update on, the height is 0 and only x
  // and z grow.
  localScale.y = 0;
}

void PerfectPlacementEffect::Update() {
  const float dt = Time::deltaTime();
  lifetime -= dt;
  if (lifetime <= 0) {
    Destroy(gameObject());
    return;
  }
  effectColor.a -= fadeSpeed * dt;
  if (spriteRenderer) spriteRenderer->color = effectColor;
  RateoScaleValueX += scaleSpeed * dt;
  RateoScaleValueZ += scaleSpeed * dt;
  transform().localScale = Vector3(RateoScaleValueX, localScale.y, RateoScaleValueZ);
}

}  // namespace arcade
