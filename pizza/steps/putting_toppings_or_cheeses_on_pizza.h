#pragma once

#include "engine/engine.h"

namespace pizza {

class Baking_Seasoning_SceneController;
class CheeseToppingSceneController;

// On the pizza's collider: whether the pointer is over the pizza, for the step that places
// things on it by taps.
class puttingToppingsOrCheesesOnPizza : public gb::Component {
  GB_CLASS(puttingToppingsOrCheesesOnPizza, gb::Component)
 public:
  gb::Ref<CheeseToppingSceneController> ctsc;
  gb::Ref<Baking_Seasoning_SceneController> bscs;

  // Takes the active scene's controller from the main camera.
  void Start() override;
  void OnMouseEnter() override;
  void OnMouseExit() override;

 private:
  Baking_Seasoning_SceneController* Oven();
  CheeseToppingSceneController* Step();
};

}  // namespace pizza
