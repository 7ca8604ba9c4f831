/*
 * Starts a coroutine on the host that waits out the delay, then runs the task; without a host the
 * task is dropped.
 */
#include "kitchen/frame/timer.h"

namespace kitchen {

using namespace gb;

void Timer::Schedule(Component* _behaviour, float delay, delegat task) {
  behaviour = _behaviour;
  if (_behaviour) _behaviour->StartCoroutine(Wait(delay, std::move(task)));
}

Sequence Timer::Wait(float delay, delegat task) {
  co_await WaitForSeconds{delay};
  if (task) task();
}

}  // namespace kitchen
