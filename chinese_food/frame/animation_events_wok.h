#pragma once

#include "engine/engine.h"

namespace wok {

// On animated objects: animation events reach only the components of the animated object,
// so this relay forwards them to the transition object, the scene controller on the main
// camera, the parent object or the sound service.
class AnimationEvents_wok : public gb::Component {
  GB_CLASS(AnimationEvents_wok, gb::Component)
 public:
  void AnimEventHideSceneAnimStarted();
  void AnimEventShowSceneAnimFinished();
  void CleaningAnimationFinished();
  void StartParticles();
  void DoughCutterAnimEnd();
  void NooldesMachineStopSound();
  void NooldesMachineAnimEnd();
  void AnimDimSumCookingEnd();
  void TurnJellyGumsBox1();
  void TurnJellyGumsBox2();
  void TurnJellyGumsBox3();
  void PitcherStarFillingWaterToMold() {}
  void PitcherFinishFillingWaterToMold() {}
  void PitcherAnimEnd() {}
  void TimerAnimEnd() {}
};

}  // namespace wok
