#include "engine/math/mathf.h"

namespace gb::Mathf {

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float deltaTime, float maxSpeed) {
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Cheap approximation of exp(-x), good for the x range a frame step gives.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    // Passed (or sits on) the target: stop there.
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

}  // namespace gb::Mathf
