#pragma once

#include <string>

#include "engine/engine.h"

namespace gb {
class Animator;
}

namespace wok {

// The controller of "SelectMiniGame": the dish display opens, a tapped dish loads the first
// scene of its chain, Home goes back to the home screen.
class SelectMiniGameScene : public gb::Component {
  GB_CLASS(SelectMiniGameScene, gb::Component)
 public:
  gb::Ref<gb::Animator> animScroll;

  // The first scene of each dish chain, by the picker's 0-based index.
  static const char* FirstScene(int btnNo);

  void Awake() override;
  void Start() override;

  void ScrollMenuButtonClicked(int btnNo);
  void ButtonHomeClicked();

  gb::Sequence OpenDishSelection();
  gb::Sequence LoadNextScene(int btnNo);
};

}  // namespace wok
