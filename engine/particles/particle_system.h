#pragma once

#include <vector>

#include "engine/core/component.h"

namespace gb {

enum class ParticleSystemStopBehavior {
  StopEmittingAndClear,  // the particles vanish at once
  StopEmitting,          // the particles alive live out their lifetime
};

// A particle effect without pictures: it keeps the count of live particles (emitted at a rate
// over time and in bursts, each living `startLifetime` seconds) so game code can start, stop,
// pause and test effects. Play, Stop, Pause and Clear act on the active particle systems below
// the object too unless told otherwise.
//
// States: playing (emitting; after a non-looping duration it stops emitting and stays playing
// until its particles are gone), paused (frozen), stopped. `isStopped` is true once stopped
// and empty. It runs on scaled frame time (unscaled with `main.useUnscaledTime`).
class ParticleSystem : public Component {
  GB_CLASS(ParticleSystem, Component)
 public:
  struct MainModule {
    float duration = 5;  // seconds of one emission cycle
    bool loop = true;
    float startDelay = 0;
    float startLifetime = 5;
    int maxParticles = 1000;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
  };
  struct Burst {
    float time = 0;  // seconds into the cycle
    int count = 1;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<Burst> bursts;
  };

  ParticleSystem() = default;
  // A copy (cloning) takes the settings, not the particles.
  ParticleSystem(const ParticleSystem& other);

  MainModule main;
  EmissionModule emission;
  bool playOnAwake = true;  // plays each time the object is activated

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits `count` particles at once (also while stopped).
  void Emit(int count);

  bool isPlaying() const { return rt_.state == State::Playing; }
  bool isPaused() const { return rt_.state == State::Paused; }
  bool isStopped() const { return rt_.state == State::Stopped && rt_.ages.empty(); }
  bool isEmitting() const { return rt_.state == State::Playing && rt_.emitting; }
  // Emitting or with live particles (here or, withChildren, below).
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return static_cast<int>(rt_.ages.size()); }
  // Seconds into the current cycle.
  float time() const;

  // Entries of the named-method table ("Play", "Stop", "Pause", "Clear", for animation events
  // and bindings): the default effect, children included.
  void PlayAll() { Play(); }
  void StopAll() { Stop(); }
  void PauseAll() { Pause(); }
  void ClearAll() { Clear(); }

  void OnEnable() override;
  void OnDisable() override;

  // One step (called by the particle module with scaled and unscaled frame time).
  void Advance(float dt, float unscaledDt);

 private:
  enum class State { Stopped, Playing, Paused };
  struct Runtime {
    State state = State::Stopped;
    bool emitting = false;
    bool fresh = true;  // the cycle has not stepped yet: a burst at 0 is still due
    double delay = 0;   // start delay left
    double time = 0;    // in the cycle
    double owed = 0;    // fraction of a particle carried to the next step
    std::vector<float> ages;
  };

  std::vector<ParticleSystem*> Targets(bool withChildren);
  void PlaySelf();
  void Spawn(int count);

  Runtime rt_;
};

}  // namespace gb
