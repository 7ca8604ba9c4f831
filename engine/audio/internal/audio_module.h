#pragma once

#include <vector>

#include "engine/core/internal/engine_module.h"
#include "engine/core/ref.h"

namespace gb {

class AudioSource;

// Runs the playback clocks of the enabled audio sources after Update (frame step 6), on
// unscaled frame time.
class AudioModule : public EngineModule {
 public:
  void Animate(float dt, float unscaledDt) override;

  void Register(AudioSource* source);
  void Unregister(AudioSource* source);

 private:
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace gb
