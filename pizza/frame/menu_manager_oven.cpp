#include "pizza/frame/menu_manager_oven.h"

#include "launcher/core/load_launcher_scene.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(MenuManager_oven) {
  m.Method("TurnGame2", &MenuManager_oven::TurnGame2);
}

void MenuManager_oven::TurnGame2() {
  // The answer only counts at a later launcher decision.
  if (SceneObject* camera = MainCameraObject())
    camera->SendMessage("CallUIType", SendMessageOptions::DontRequireReceiver);
  launcher::LeaveGameForLauncher({"SoundManager_crust", "GameMenager_crust", "AdsManager_crust"});
}

}  // namespace pizza
