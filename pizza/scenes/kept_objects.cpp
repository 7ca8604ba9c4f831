/*
 * Creates the pizza game's long-lived objects in one call: the sound object with its four sources,
 * the manager with its four catalogues, and the ads object. The flags object is made only if no
 * kept one is found, so a repeated call adds no second one.
 */
#include "pizza/scenes/kept_objects.h"

#include "engine/engine.h"
#include "engine/kit/scene_kit.h"
#include "launcher/pizza/ads_manager_crust.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/global_variables_oven.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/scenes/pizza_assets.h"

namespace pizza {

using namespace gb;

void BuildKeptObjects() {
  SceneObject* soundObject = SceneObject::Create("SoundManager_crust");
  auto* sound = soundObject->AddComponent<SoundManager_crust>();
  sound->buttonClick = gb::kit::Sound("buttonClick", soundObject, 0.2f);
  sound->buttonClick2 = gb::kit::Sound("buttonClick2", soundObject, 0.2f);
  sound->menuMusic = gb::kit::Sound("menuMusic", soundObject, 60, true);
  sound->gameplayMusic = gb::kit::Sound("gameplayMusic", soundObject, 60, true);

  auto* manager = SceneObject::Create("GameMenager_crust")->AddComponent<GameMenager_crust>();
  // The catalogues are assigned once AddComponent has returned, so code that runs while the
  // manager is being added can't count on them yet.
  manager->orders = OrdersAsset();
  manager->toppings = ToppingsAsset();
  manager->cheeses = CheesesAsset();
  manager->seasonings = SeasoningsAsset();

  SceneObject::Create("AdsManager_crust")->AddComponent<launcher::AdsManager_crust>();

  // Its flags are class-wide; one kept object serves every entry of the app run.
  if (!FindKeptObject("GlobalVariables_oven"))
    SceneObject::Create("GlobalVariables_oven")->AddComponent<GlobalVariables_oven>();
}

}  // namespace pizza
