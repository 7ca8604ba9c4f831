/*
 * Runs a task after a delay through a coroutine on the host; a null host or an empty task runs
 * nothing.
 */
#include "arcade/frame/timer_hop.h"

namespace arcade {

using namespace gb;

void Timer_hop::Schedule(Component* host, float delay, Task task) {
  behaviour = host;
  if (host) host->StartCoroutine(Wait(delay, std::move(task)));
}

Sequence Timer_hop::Wait(float delay, Task task) {
  co_await WaitForSeconds{delay};
  if (task) task();
}

}  // namespace arcade
