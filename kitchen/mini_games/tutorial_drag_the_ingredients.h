#pragma once

#include "engine/engine.h"

namespace kitchen {

// The drag game's first-run help: while "TutorialDragTheIngredients" is not stored, it holds the
// countdown, opens "Canvas/PopUpTutorialDragIngredients" and stores the key; closing the pop-up
// gives the countdown one second more.
class TutorialDragTheIngredients : public gb::Component {
  GB_CLASS(TutorialDragTheIngredients, gb::Component)
 public:
  gb::Ref<gb::SceneObject> canvas;
  // The help had been shown before (its key exists).
  static inline gb::Static<bool> done{false};
  static inline gb::Static<gb::Ref<TutorialDragTheIngredients>> Instance;

  void Awake() override;
  void StartTut();
};

}  // namespace kitchen
