#pragma once

#include <functional>

#include "engine/engine.h"

namespace arcade {

// The box's delayed call: runs a task once after a delay of game time, as a timed step sequence
// on the host, so a task whose host dies or is switched off first never runs. No cancel.
class Timer_hop {
 public:
  using Task = std::function<void()>;

  // The host of the most recent Schedule call.
  static inline gb::Static<gb::Ref<gb::Component>> behaviour;

  static void Schedule(gb::Component* host, float delay, Task task);

 private:
  static gb::Sequence Wait(float delay, Task task);
};

}  // namespace arcade
