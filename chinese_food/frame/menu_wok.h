#pragma once

#include <string>

#include "engine/engine.h"

namespace gb {
class Animator;
class CanvasGroup;
}  // namespace gb

namespace wok {

// One pop-up panel: plays its open and close animations and blocks all input while they run.
class Menu_wok : public gb::Component {
  GB_CLASS(Menu_wok, gb::Component)
 public:
  gb::Ref<gb::Animator> _animtor;
  gb::Ref<gb::CanvasGroup> BlockAll;

  void Awake() override;
  void Start() override;

  void OpenMenu();
  void CloseMenu();
  void MenuOpened();
  void MenuClosed();
  void ResetObject();
  void DisableObject(std::string gameObjectName);

 private:
  void SetBlock(bool block);
};

}  // namespace wok
