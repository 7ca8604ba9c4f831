#pragma once

#include "engine/engine.h"

namespace kitchen {

// The kneading game's first-run help: while "TutorialKneading" is not stored, it holds the
// countdown, opens "Canvas/PopUpTutorialKneadingTheDough" and stores the key; closing the pop-up
// gives the countdown one second more.
class TutorialKneadingTheDough : public gb::Component {
  GB_CLASS(TutorialKneadingTheDough, gb::Component)
 public:
  gb::Ref<gb::SceneObject> canvas;
  // The help had been shown before (its key exists).
  static inline gb::Static<bool> done{false};
  static inline gb::Static<gb::Ref<TutorialKneadingTheDough>> Instance;

  void Awake() override;
  void StartTut();
};

}  // namespace kitchen
