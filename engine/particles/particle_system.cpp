/*
 * Runs a particle effect as a list of ages, one float for each live particle. Play, Stop, Pause
 * and Clear collect their targets and change the runtime state of each, while the particle module
 * drives Advance once a frame. Advance ages and removes particles, uses up the start delay, emits
 * by rate and bursts, and finally stops a system that has finished. Enabling registers with the
 * module, and disabling unregisters and wipes the runtime state.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/internal/engine.h"
#include "engine/particles/internal/particle_module.h"

namespace gb {

namespace {
ParticleModule* Module() {
  Engine* e = Engine::current();
  return e ? e->GetModule<ParticleModule>() : nullptr;
}
}  // namespace

GB_DEFINE_CLASS(ParticleSystem) {
  m.Method("Play", &ParticleSystem::PlayAll);
  m.Method("Stop", &ParticleSystem::StopAll);
  m.Method("Pause", &ParticleSystem::PauseAll);
  m.Method("Clear", &ParticleSystem::ClearAll);
}

// rt_ is left out of the list, so the copy starts stopped with fresh runtime state.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      main(other.main),
      emission(other.emission),
      playOnAwake(other.playOnAwake) {}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  // Systems on inactive objects do not run, so they are left alone.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return {};
  if (!withChildren) return {this};
  return gameObject()->GetComponentsInChildren<ParticleSystem>(false);
}

// Resuming from a pause keeps the cycle time and remaining delay; starting from stopped resets
// them. Particles still alive from an earlier run are kept in both cases.
void ParticleSystem::PlaySelf() {
  if (!isActiveAndEnabled()) return;
  if (rt_.state == State::Playing) return;
  if (rt_.state == State::Paused) {
    rt_.state = State::Playing;
    return;
  }
  rt_.state = State::Playing;
  rt_.emitting = true;
  rt_.fresh = true;
  rt_.delay = std::max(0.0f, main.startDelay);
  rt_.time = 0;
  rt_.owed = 0;
}

void ParticleSystem::Play(bool withChildren) {
  for (auto* p : Targets(withChildren)) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  for (auto* p : Targets(withChildren)) {
    p->rt_.state = State::Stopped;
    p->rt_.emitting = false;
    p->rt_.time = 0;
    p->rt_.owed = 0;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->rt_.ages.clear();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (auto* p : Targets(withChildren))
    if (p->rt_.state == State::Playing) p->rt_.state = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
  for (auto* p : Targets(withChildren)) p->rt_.ages.clear();
}

void ParticleSystem::Emit(int count) {
  if (isActiveAndEnabled()) Spawn(count);
}

void ParticleSystem::Spawn(int count) {
  // The room is floored at 0 because maxParticles may be lowered below the live count. With 998 of
  // 1000 alive, a request for 5 adds 2.
  int room = std::max(0, main.maxParticles - particleCount());
  int n = std::min(count, room);
  if (n > 0) rt_.ages.insert(rt_.ages.end(), n, 0.0f);
}

float ParticleSystem::time() const {
  double dur = std::max(1e-3f, main.duration);
  // rt_.time keeps growing while looping, so it is folded here: 12 s with a duration of 5 gives 2.
  return static_cast<float>(main.loop ? std::fmod(rt_.time, dur) : rt_.time);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (isEmitting() || !rt_.ages.empty()) return true;
  if (!withChildren || !gameObject()) return false;
  for (auto* p : gameObject()->GetComponentsInChildren<ParticleSystem>(false))
    if (p != this && (p->isEmitting() || p->particleCount() > 0)) return true;
  return false;
}

void ParticleSystem::OnEnable() {
  if (auto* m = Module()) m->Register(this);
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  if (auto* m = Module()) m->Unregister(this);
  // Particles, delay and cycle time all go, so enabling again starts from scratch.
  rt_ = Runtime{};
}

void ParticleSystem::Advance(float dt, float unscaledDt) {
  if (rt_.state == State::Paused) return;
  // A stopped system that still has particles carries on, because they must age out.
  if (rt_.state == State::Stopped && rt_.ages.empty()) return;
  const double step =
      static_cast<double>(main.useUnscaledTime ? unscaledDt : dt) * main.simulationSpeed;
  if (step <= 0) return;
  const float life = main.startLifetime;
  // Ageing comes before emission, so new particles start at age 0 and expired ones have already
  // made room under maxParticles.
  for (auto& a : rt_.ages) a += static_cast<float>(step);
  std::erase_if(rt_.ages, [life](float a) { return a >= life; });

  if (rt_.state == State::Playing && rt_.emitting) {
    double run = step;
    if (rt_.delay > 0) {
      rt_.delay -= run;
      // The part of the step left after the delay is still used: a delay of 0.1 and a step of 0.25
      // leave 0.15 to emit in. -1 marks a step wholly spent waiting.
      run = rt_.delay > 0 ? -1 : -rt_.delay;
      if (rt_.delay < 0) rt_.delay = 0;
    }
    if (run >= 0) {
      const double dur = std::max(1e-3f, main.duration);
      const double from = rt_.time;
      double to = rt_.time + run;
      if (!main.loop) to = std::min(to, dur);
      if (emission.enabled) {
        // A negative rate or burst emits nothing (and runs up no debt).
        rt_.owed += std::max(0.0f, emission.rateOverTime) * (to - from);
        // At 10 per second and a step of 1/16 s, 0.625 is owed and nothing comes out; the next
        // step owes 1.25, emits 1 and carries 0.25. The tiny addend keeps rounding from holding
        // back a particle that is due.
        int n = static_cast<int>(std::floor(rt_.owed + 1e-9));
        rt_.owed -= n;
        int bursts = 0;
        // A step may cross cycle boundaries, so each cycle it touches is checked. With a duration
        // of 5, a step from 4.9 to 5.1 looks at cycles 0 and 1 and finds the burst at 0 of the
        // second.
        for (double k = std::floor(from / dur); k <= std::floor(to / dur); ++k) {
          // Without this, a single cycle ending exactly at its duration would fire its burst at 0
          // again.
          if (!main.loop && k > 0) break;
          for (const auto& b : emission.bursts) {
            double t = k * dur + b.time;
            // The start is exclusive and the end inclusive, so a burst on a step boundary fires
            // once. The fresh flag lets in the burst at the very start.
            if ((t > from || (rt_.fresh && t == from)) && t <= to) bursts += std::max(0, b.count);
          }
        }
        Spawn(n + bursts);
      }
      rt_.time = to;
      rt_.fresh = false;
      if (!main.loop && rt_.time >= dur) rt_.emitting = false;
    }
  }
  if (rt_.state == State::Playing && !rt_.emitting && rt_.ages.empty()) rt_.state = State::Stopped;
}

}  // namespace gb
