#pragma once

#include "engine/engine.h"

namespace kitchen {

// The slice game's first-run help: while "TutorialSliceFood" is not stored, it holds the countdown,
// opens "Canvas/PopUpTutorialSliceFood" and stores the key; closing the pop-up gives the countdown
// one second more.
class TutorialSlice : public gb::Component {
  GB_CLASS(TutorialSlice, gb::Component)
 public:
  gb::Ref<gb::SceneObject> canvas;
  // The help had been shown before (its key exists).
  static inline gb::Static<bool> done{false};
  static inline gb::Static<gb::Ref<TutorialSlice>> Instance;

  void Awake() override;
  void StartTut();
};

}  // namespace kitchen
