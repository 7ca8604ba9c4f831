#pragma once

#include "engine/engine.h"
#include "pizza/frame/idle_hint.h"

namespace pizza {

// The oven hint: one second after the scene starts (a count of 1) its animator plays
// "action", once per visit; the animation's first event hides the oven's controls and locks the
// clock, its last one shows them again.
class BakingTutorial : public IdleHint {
  GB_CLASS(BakingTutorial, IdleHint)
 public:
  // Hidden while the hint plays: the dial, the heater knob, "clock", the start knob, the
  // set-time hand.
  gb::Ref<gb::SceneObject> obj1;
  gb::Ref<gb::SceneObject> obj2;
  gb::Ref<gb::SceneObject> obj3;
  gb::Ref<gb::SceneObject> obj4;
  gb::Ref<gb::SceneObject> obj5;
  gb::Ref<gb::Transform> heaters;
  gb::Ref<gb::Transform> OnOff;
  gb::Ref<gb::Transform> temperature;
  gb::Vector3 startPos;
  bool stopTutorial = false;
  gb::Ref<gb::Transform> pointOfPizza;
  bool bakingStartedStopTutorial = false;
  // The hint's animation is running.
  bool tutorialPlaying = false;
  bool alreadyPlayed = false;
  gb::Ref<gb::SceneObject> buttonClock;

  // The one-second count starts.
  void Start() override;
  gb::Sequence waitFor1Sec();
  void HideElements();
  void ShowElements();

 private:
  void SetElements(bool shown);
};

}  // namespace pizza
