#pragma once

#include "engine/engine.h"

namespace kitchen {

// The mix-food game's first-run help: while "TutorialMixFood" is not stored, it opens
// "Canvas/PopUpTutorialMixFood" and stores the key. The marker keeps moving behind the pop-up.
class TutorialMixFood : public gb::Component {
  GB_CLASS(TutorialMixFood, gb::Component)
 public:
  gb::Ref<gb::SceneObject> canvas;
  // The key existed when the help woke.
  static inline gb::Static<bool> done{false};
  static inline gb::Static<gb::Ref<TutorialMixFood>> Instance;

  void Awake() override;
  void StartTut();
};

}  // namespace kitchen
