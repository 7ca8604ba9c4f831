#pragma once

#include <vector>

#include "engine/core/internal/engine_module.h"
#include "engine/core/ref.h"

namespace gb {

class ParticleSystem;

// Steps the particle systems of active objects after Update (frame step 6).
class ParticleModule : public EngineModule {
 public:
  void Animate(float dt, float unscaledDt) override;

  void Register(ParticleSystem* system);
  void Unregister(ParticleSystem* system);

 private:
  std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace gb
