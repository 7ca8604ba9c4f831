/*
 * Moves a transform along a bowed path, one step per frame or physics step.
 */
#include "chinese_food/frame/arc_move.h"

namespace wok {

gb::Vector3 ArcMove::At(gb::Vector3 start, gb::Vector3 end, gb::Vector3 arcMax, float t) {
  // The factor t(1 - t) is 0 at both ends and peaks at 0.25 when t is 0.5, so an arcMax of 4
  // upwards lifts the middle by 1.
  return gb::Vector3::Lerp(start, end, t) + arcMax * (t * (1 - t));
}

gb::Sequence ArcMove::Move(gb::Transform* target, gb::Vector3 start, gb::Vector3 end,
                           gb::Vector3 arcMax, float speed, Clock clock) {
  gb::Ref<gb::Transform> obj = target;
  float t = 0;
  while (t < 1) {
    if (clock == Clock::PhysicsStep) {
      t += speed * gb::Time::fixedDeltaTime();
    } else {
      t += speed * gb::Time::deltaTime();
    }
    if (obj) obj->SetPosition(At(start, end, arcMax, t));
    if (clock == Clock::PhysicsStep) {
      co_await gb::WaitForFixedUpdate{};
    } else {
      co_await gb::NextFrame{};
    }
  }
}

}  // namespace wok
