/*
 * Turns the pointer's entering and leaving the pizza into permission flags on the active step's
 * controller. Entering raises a flag only for a panel that is open at that moment, and leaving
 * lowers the flags again. The controllers are looked up on first use and kept, so the pointer
 * events do not depend on Start having found them.
 */
#include "pizza/steps/putting_toppings_or_cheeses_on_pizza.h"

#include "pizza/frame/scene_helpers.h"
#include "pizza/steps/baking_seasoning_scene_controller.h"
#include "pizza/steps/cheese_topping_scene_controller.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(puttingToppingsOrCheesesOnPizza) {}

Baking_Seasoning_SceneController* puttingToppingsOrCheesesOnPizza::Oven() {
  // A failed lookup leaves the reference empty, so the next call tries again.
  if (!bscs) bscs = OnMainCamera<Baking_Seasoning_SceneController>();
  return bscs.get();
}

CheeseToppingSceneController* puttingToppingsOrCheesesOnPizza::Step() {
  if (!ctsc) ctsc = OnMainCamera<CheeseToppingSceneController>();
  return ctsc.get();
}

void puttingToppingsOrCheesesOnPizza::Start() {
  if (ActiveSceneIs("CheesesAndToppings")) Step();
  if (ActiveSceneIs("BakeAndSeasonings")) Oven();
}

void puttingToppingsOrCheesesOnPizza::OnMouseEnter() {
  if (ActiveSceneIs("CheesesAndToppings")) {
    CheeseToppingSceneController* step = Step();
    if (!step) return;
    // The toppings panel is asked first, so one entry raises at most one flag. A panel opened
    // while the pointer is already over the pizza counts only from the next entry.
    if (step->toppingsPanel && step->toppingsPanel->activeInHierarchy())
      step->toppingsCanBePuttedOnPizza = true;
    else if (step->cheesesPanel && step->cheesesPanel->activeInHierarchy())
      step->cheeseCanBePuttedOnPizza = true;
    return;
  }
  if (!ActiveSceneIs("BakeAndSeasonings")) return;
  Baking_Seasoning_SceneController* oven = Oven();
  if (oven && oven->panelSeasoning && oven->panelSeasoning->activeInHierarchy())
    oven->SeasoningCanBePuttedOnPizza = true;
}

void puttingToppingsOrCheesesOnPizza::OnMouseExit() {
  if (ActiveSceneIs("CheesesAndToppings")) {
    if (CheeseToppingSceneController* step = Step()) {
      // Both flags go down without asking which panel is open, as it may have changed since the
      // entry.
      step->toppingsCanBePuttedOnPizza = false;
      step->cheeseCanBePuttedOnPizza = false;
    }
    return;
  }
  if (!ActiveSceneIs("BakeAndSeasonings")) return;
  if (Baking_Seasoning_SceneController* oven = Oven()) oven->SeasoningCanBePuttedOnPizza = false;
}

}  // namespace pizza
