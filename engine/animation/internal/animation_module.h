#pragma once

#include <vector>

#include "engine/core/internal/engine_module.h"
#include "engine/core/ref.h"

namespace gb {

class Animator;
class Animation;

// Steps the enabled animators and legacy animations after Update (frame step 6), in the order
// they were enabled. Animators in UnscaledTime mode take the unscaled frame time.
class AnimationModule : public EngineModule {
 public:
  void Animate(float dt, float unscaledDt) override;

  void Register(Animator* animator);
  void Unregister(Animator* animator);
  void Register(Animation* animation);
  void Unregister(Animation* animation);

 private:
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animation>> animations_;
};

}  // namespace gb
