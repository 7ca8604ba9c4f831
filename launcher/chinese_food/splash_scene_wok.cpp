/*
 * Stores the raised start count at once, then waits in a coroutine before loading the home scene.
 */
#include "launcher/chinese_food/splash_scene_wok.h"

namespace launcher {

using namespace gb;

GB_DEFINE_CLASS(SplashScene_wok) {
  m.Method("LoadAfterWait", &SplashScene_wok::LoadAfterWait);
  GB_FIELD(appStartedNumber);
  GB_FIELD(sceneToLoad);
}

void SplashScene_wok::Start() {
  sceneToLoad = "HomeScene_wok";
  // No stored count gives 1 and a stored 4 gives 5; the saturating add keeps the largest int from
  // overflowing.
  appStartedNumber = PlayerPrefs::HasKey("appStartedNumber")
                         ? SaturatingAdd(PlayerPrefs::GetInt("appStartedNumber"), 1)
                         : 1;
  PlayerPrefs::SetInt("appStartedNumber", appStartedNumber);
  StartCoroutine("LoadAfterWait");
}

Sequence SplashScene_wok::LoadAfterWait() {
  co_await WaitForSeconds{3.0f};
  SceneManager::LoadScene(sceneToLoad);
}

}  // namespace launcher
