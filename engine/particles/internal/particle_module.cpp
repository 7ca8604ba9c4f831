/*
 * Keeps the list of registered particle systems, each at most once, and advances the active ones
 * every frame, dropping references that have turned null.
 */
#include "engine/particles/internal/particle_module.h"

#include <algorithm>

#include "engine/particles/particle_system.h"

namespace gb {

void ParticleModule::Register(ParticleSystem* system) {
  for (auto& s : systems_)
    if (s == system) return;
  systems_.emplace_back(system);
}

void ParticleModule::Unregister(ParticleSystem* system) {
  std::erase_if(systems_, [system](const Ref<ParticleSystem>& s) { return !s || s == system; });
}

void ParticleModule::Animate(float dt, float unscaledDt) {
  std::erase_if(systems_, [](const Ref<ParticleSystem>& s) { return !s; });
  // Walks a copy, so a system registered or unregistered during the loop can't invalidate the
  // iteration.
  for (auto& ref : std::vector<Ref<ParticleSystem>>(systems_)) {
    ParticleSystem* p = ref.get();
    if (p && p->isActiveAndEnabled()) p->Advance(dt, unscaledDt);
  }
}

}  // namespace gb
