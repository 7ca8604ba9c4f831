#pragma once

#include "engine/engine.h"
#include "pizza/frame/idle_hint.h"

namespace pizza {

// The painting hint: after 7 idle seconds the hand plays the painting animation once; the next
// wait comes from `startTimer` or from the end of the animation.
class PaintTutorial : public IdleHint {
  GB_CLASS(PaintTutorial, IdleHint)
 public:
  bool enabledTutorial = true;
  bool firstTimePlayed = false;

  void Start() override;
  gb::Sequence startTutorialAfter7Sec();
  // Restarts the idle wait from 0.
  void startTimer();
  // The end of the painting animation: the wait again, the hand hidden.
  void AnimationFinished_startTimer();

 private:
  void SetImage(bool on);
};

}  // namespace pizza
