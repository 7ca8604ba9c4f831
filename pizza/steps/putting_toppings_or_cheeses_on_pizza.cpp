#include "pizza/steps/putting_toppings_or_cheeses_on_pizza.h"

#include "pizza/frame/scene_helpers.h"
#include "pizza/steps/baking_seasoning_scene_controller.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(puttingToppingsOrCheesesOnPizza) {}

Baking_Seasoning_SceneController* puttingToppingsOrCheesesOnPizza::Oven() {
  if (!bscs) bscs = OnMainCamera<Baking_Seasoning_SceneController>();
  return bscs.get();
}

void puttingToppingsOrCheesesOnPizza::Start() {
  if (ActiveSceneIs("BakeAndSeasonings")) Oven();
}

void puttingToppingsOrCheesesOnPizza::OnMouseEnter() {
  if (!ActiveSceneIs("BakeAndSeasonings")) return;
  Baking_Seasoning_SceneController* oven = Oven();
  if (oven && oven->panelSeasoning && oven->panelSeasoning->activeInHierarchy())
    oven->SeasoningCanBePuttedOnPizza = true;
}

void puttingToppingsOrCheesesOnPizza::OnMouseExit() {
  if (!ActiveSceneIs("BakeAndSeasonings")) return;
  if (Baking_Seasoning_SceneController* oven = Oven()) oven->SeasoningCanBePuttedOnPizza = false;
}

}  // namespace pizza
