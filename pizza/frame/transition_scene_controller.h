#pragma once

#include "engine/engine.h"

namespace pizza {

// The one-second stop between two pizza scenes ("TransitionScene"): then the next step by
// build index, or "MainScene" after the delivery or when asked for.
class TransitionSceneController : public gb::Component {
  GB_CLASS(TransitionSceneController, gb::Component)
 public:
  // The build index of the last step (the delivery).
  static constexpr int LastStepBuildIndex = 7;

  void Start() override;
  gb::Sequence LoadNext();
  // The scene that follows a transition that started in `indexOfScene`: "MainScene" (returned
  // as -1) after the last step or when `toMainScene`, else the next build index.
  static int NextBuildIndex(int indexOfScene, bool toMainScene);
};

}  // namespace pizza
