/*
 * Looks up the current engine's clocks anew at every call, so a reader sees the values of that
 * moment and nothing is kept between calls.
 */
#include "engine/core/time.h"

#include "engine/core/internal/engine.h"

namespace gb {

namespace {
TimeState& T() {
  // Stands in while no engine is current: fixedDeltaTime() then gives the default 0.02.
  static TimeState none;
  Engine* e = Engine::current();
  return e ? e->time() : none;
}
}  // namespace

float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
float Time::smoothDeltaTime() { return T().smoothDeltaTime; }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
// Inside a physics step this gives that step's time; timeAsDouble() does not switch.
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
float Time::unscaledTime() { return static_cast<float>(T().realtime); }
double Time::timeAsDouble() { return T().time; }
int Time::frameCount() { return static_cast<int>(T().frameCount); }

}  // namespace gb
