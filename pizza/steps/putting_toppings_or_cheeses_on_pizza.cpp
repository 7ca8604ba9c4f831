#include "pizza/steps/putting_toppings_or_cheeses_on_pizza.h"

#include "pizza/steps/baking_seasoning_scene_controller.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(puttingToppingsOrCheesesOnPizza) {}

namespace {
bool InOven() {
  return SceneManager::GetActiveScene().name == "BakeAndSeasonings";
}
}  // namespace

Baking_Seasoning_SceneController* puttingToppingsOrCheesesOnPizza::Oven() {
  if (!bscs)
    if (SceneObject* camera = MainCameraObject())
      bscs = camera->GetComponent<Baking_Seasoning_SceneController>();
  return bscs.get();
}

void puttingToppingsOrCheesesOnPizza::Start() {
  if (InOven()) Oven();
}

void puttingToppingsOrCheesesOnPizza::OnMouseEnter() {
  if (!InOven()) return;
  Baking_Seasoning_SceneController* oven = Oven();
  if (oven && oven->panelSeasoning && oven->panelSeasoning->activeInHierarchy())
    oven->SeasoningCanBePuttedOnPizza = true;
}

void puttingToppingsOrCheesesOnPizza::OnMouseExit() {
  if (!InOven()) return;
  if (Baking_Seasoning_SceneController* oven = Oven()) oven->SeasoningCanBePuttedOnPizza = false;
}

}  // namespace pizza
