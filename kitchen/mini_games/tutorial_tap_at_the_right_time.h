#pragma once

#include "engine/engine.h"

namespace kitchen {

// The tap-at-the-right-time game's first-run help: while "TutorialTapAtTheRightTime" is not stored,
// it opens "Canvas/PopUpTutorialTapAtTheRightTime" and stores the key. The marker keeps moving
// behind the pop-up.
class TutorialTapAtTheRightTime : public gb::Component {
  GB_CLASS(TutorialTapAtTheRightTime, gb::Component)
 public:
  gb::Ref<gb::SceneObject> canvas;
  // The key existed when the help woke.
  static inline gb::Static<bool> done{false};
  static inline gb::Static<gb::Ref<TutorialTapAtTheRightTime>> Instance;

  void Awake() override;
  void StartTut();
};

}  // namespace kitchen
