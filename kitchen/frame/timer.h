#pragma once

#include <functional>

#include "engine/engine.h"

namespace kitchen {

// Runs a call once after a delay of game time, as a timed step sequence on a host component's
// object. No handle, no cancel: a call whose host dies (or is switched off) first never runs.
class Timer {
 public:
  using delegat = std::function<void()>;
  template <class T>
  using delegatParam = std::function<void(T)>;

  // The host of the most recent Schedule call.
  static inline gb::Static<gb::Ref<gb::Component>> behaviour;

  static void Schedule(gb::Component* _behaviour, float delay, delegat task);
  template <class T>
  static void Schedule(gb::Component* _behaviour, float delay, delegatParam<T> task, T param) {
    Schedule(_behaviour, delay, delegat([task = std::move(task), param]() { task(param); }));
  }

 private:
  static gb::Sequence Wait(float delay, delegat task);
};

}  // namespace kitchen
