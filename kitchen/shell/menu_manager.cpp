/*
 * Runs the kitchen menu: hides the listed objects at start, plays the button click and returns the
 * player to the launcher.
 */
#include "kitchen/shell/menu_manager.h"

#include "kitchen/shell/sound_manager_chef.h"
#include "launcher/load_launcher_scene.h"
#include "launcher/service_chef.h"

namespace kitchen {

GB_DEFINE_CLASS(MenuManager) {
  m.Method("Play_ButtonClick", &MenuManager::Play_ButtonClick);
  m.Method("PlayButtonClick", &MenuManager::PlayButtonClick);
  m.Method("BackGame1", &MenuManager::BackGame1);
}

void MenuManager::Start() {
  // Empty entries in the list are skipped.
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

// Without a main camera or a bridge on it, only CallUIType is skipped; the game is still left.
void MenuManager::BackGame1() {
  // The answer only counts at the next launcher decision.
  if (SceneObject* camera = Engine::current()->mainCameraObject())
    if (auto* bridge = camera->GetComponent<launcher::Service_chef>()) bridge->CallUIType();
  // The second name is the one AdsManager_chef::Awake gives its object, so the two must change
  // together.
  launcher::LeaveGameForLauncher({"SoundManager_chef", "AdsManager_chef"});
}

}  // namespace kitchen
