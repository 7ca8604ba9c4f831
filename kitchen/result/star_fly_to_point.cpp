/*
 * Moves the object to `endPoint` in steps of 0.05, the start fixed on entry and the end read again
 * at each step.
 */
#include "kitchen/result/star_fly_to_point.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(StarFlyToPoint) {
  m.Method("Fly", &StarFlyToPoint::Fly);
  GB_FIELD(startPoint);
}

void StarFlyToPoint::Fly() {
  StartCoroutine(FlyC());
}

Sequence StarFlyToPoint::FlyC() {
  startPoint = transform().position();
  float a = 0;
  while (a < 1) {
    a += 0.05f;
    co_await WaitForSeconds{0.01f};
    // The end point may have gone during the wait.
    if (!endPoint) co_return;
    transform().SetPosition(Vector3::Lerp(startPoint, endPoint->transform().position(), a));
  }
}

}  // namespace kitchen
