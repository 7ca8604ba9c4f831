#pragma once

#include <string>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace wok {

// Controller of a dish chain's first scene until the dish itself is built: the dish scene
// frame only (opening with the curtain, Home with its confirm pop-up, Next back to the dish
// selection), so that the whole game can be walked.
class DishStandInScene : public DishScene {
  GB_CLASS(DishStandInScene, DishScene)
 public:
  std::string nextScene = "SelectMiniGame";

  // Block, 0.5 s, the curtain, 0.5 s, ready; Next loads `nextScene`.
  const DishSceneRow& row() const override;

 protected:
  // Nothing to do first: Next is there from the ready step on.
  void OnReady() override { ShowNext(true); }

 private:
  mutable DishSceneRow row_;
};

}  // namespace wok
