#pragma once

#include <vector>

#include "engine/engine.h"

namespace pizza {

// The grinding of salt or pepper over the bowl: a ring of checkpoint stars that the mill arm
// must sweep in order, `circleTimes` times round.
class SaltAndPepperController : public gb::Component {
  GB_CLASS(SaltAndPepperController, gb::Component)
 public:
  // The checkpoints in circling order.
  std::vector<gb::Ref<gb::SceneObject>> collidersForCircling;
  // The armed checkpoint, the next one to pass.
  int indexForNext = 0;
  // The shaker stands over the bowl and may be ground.
  bool onRightPlaceForUse = false;
  int circleTimes = 0;
  int remainingTimes = 0;
  gb::Ref<gb::SceneObject> mill;
  bool clickedTutorial = false;

  void Start() override;
  void changeIndexForNext();
  void startNewCircle();
  void DisableAllStars();

 private:
  void Arm(int i);
};

}  // namespace pizza
