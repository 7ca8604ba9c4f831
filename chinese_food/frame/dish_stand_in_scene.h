#pragma once

#include <string>

#include "engine/engine.h"

namespace wok {

// Controller of a dish chain's first scene until the dish itself is built: the dish scene
// frame only (opening with the curtain, Home with its confirm pop-up, Next back to the dish
// selection), so that the whole game can be walked.
class DishStandInScene : public gb::Component {
  GB_CLASS(DishStandInScene, gb::Component)
 public:
  gb::Ref<gb::Transform> PopupAreYouSure;
  std::string nextScene = "SelectMiniGame";

  void Start() override;

  void ButtonHomeClicked();
  void ButtonHomeYesClicked();
  void ButtonHomeNoClicked();
  void ButtonNextClicked();

  gb::Sequence Opening();
  gb::Sequence LoadNextScene();

 private:
  class MenuManager_wok* Menus() const;
};

}  // namespace wok
