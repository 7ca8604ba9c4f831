#include "kitchen/frame/menu_manager.h"

#include "kitchen/frame/sound_manager_chef.h"
#include "launcher/core/load_launcher_scene.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(MenuManager) {
  m.Method("Play_ButtonClick", &MenuManager::Play_ButtonClick);
  m.Method("PlayButtonClick", &MenuManager::PlayButtonClick);
  m.Method("BackGame1", &MenuManager::BackGame1);
}

void MenuManager::Start() {
  for (auto& o : disabledObjects)
    if (o) o->SetActive(false);
  justStarted = false;
}

void MenuManager::Play_ButtonClick() {
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->Play_ButtonClick();
}

void MenuManager::PlayButtonClick() {
  Play_ButtonClick();
}

void MenuManager::BackGame1() {
  // The answer only counts at the next launcher decision.
  if (SceneObject* camera = MainCameraObject())
    camera->SendMessage("CallUIType", SendMessageOptions::DontRequireReceiver);
  launcher::LeaveGameForLauncher({"SoundManager_chef", "AdsManager_chef"});
}

}  // namespace kitchen
