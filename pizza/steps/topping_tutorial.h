#pragma once

#include "engine/engine.h"
#include "pizza/frame/idle_hint.h"

namespace pizza {

class ToppingCategoryBtn;

// The topping panel's idle hint: after 7 idle seconds its animator plays "action" (whose end
// calls startCounterAgain); the first show opens the first category's list.
class ToppingTutorial : public IdleHint {
  GB_CLASS(ToppingTutorial, IdleHint)
 public:
  gb::Ref<ToppingCategoryBtn> tcB;
  gb::Ref<gb::SceneObject> contentInScroll;
  gb::Ref<gb::Transform> pizzaTutorialPoint;
  gb::Vector3 startPos;
  // Set: the count freezes.
  bool stopTutorial = false;
  bool firstTime = true;

  void Start() override;
  gb::Sequence waitFor7sec();
  // Off for good.
  void stopAll();
  // Hides the hand and counts again.
  void startCounterAgain();

 private:
  void Show();
};

}  // namespace pizza
