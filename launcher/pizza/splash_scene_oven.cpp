/*
 * Starts a delayed scene load as a coroutine, then applies the unlocks in the same call while the
 * wait runs.
 */
#include "launcher/pizza/splash_scene_oven.h"

#include "pizza/frame/game_menager_crust.h"

namespace launcher {

using namespace gb;

GB_DEFINE_CLASS(SplashScene_oven) {
  m.Method("LoadAfterWait", &SplashScene_oven::LoadAfterWait);
  GB_FIELD(sceneToLoad);
  GB_FIELD(appStartedNumber);
  GB_FIELD(myProgress);
}

void SplashScene_oven::Start() {
  sceneToLoad = "MainScene";
  // Found by this name, so it must match the one registered above; sceneToLoad is set before.
  StartCoroutine("LoadAfterWait");
  if (pizza::GameMenager_crust* manager = pizza::GameMenager_crust::instance.get().get())
    manager->InitPlayerPrefsAndUnlockItems();
  else
    Debug::Log("SplashScene_oven: no GameMenager_crust, the video locks stay as they are");
}

Sequence SplashScene_oven::LoadAfterWait() {
  co_await WaitForSeconds{0.5f};
  SceneManager::LoadScene(sceneToLoad);
}

}  // namespace launcher
