/*
 * Hands the button's dough to the dough step's controller and to the manager's working pizza.
 */
#include "pizza/steps/dough_choose_btn.h"

#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/steps/dough_scene_controller.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(DoughChooseBtn) {
  m.Method("ChooseDoughType", &DoughChooseBtn::ChooseDoughType);
  m.Method("playSound", &DoughChooseBtn::playSound);
}

void DoughChooseBtn::ChooseDoughType() {
  if (auto* controller = OnMainCamera<DoughSceneController>()) {
    controller->choosenDough = dough;
    controller->chooseDough(dough);
  }
  // Stored even when no controller is found; the dough step reads it back when it is entered from
  // a later scene.
  if (GameMenager_crust* manager = Manager()) manager->pizza.dough = dough;
}

void DoughChooseBtn::playSound() {
  PlayClick();
}

}  // namespace pizza
