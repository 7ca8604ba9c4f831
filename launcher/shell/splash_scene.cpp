/*
 * Start runs the two-second wait by its registered name; the target is a field, so a scene can
 * replace the default.
 */
#include "launcher/shell/splash_scene.h"

namespace launcher {

using namespace gb;

GB_DEFINE_CLASS(SplashScene) {
  m.Method("LoadAfterWait", &SplashScene::LoadAfterWait);
  GB_FIELD(sceneToLoad);
}

void SplashScene::Start() {
  StartCoroutine("LoadAfterWait");
}

Sequence SplashScene::LoadAfterWait() {
  co_await WaitForSeconds{2.0f};
  SceneManager::LoadScene(sceneToLoad);
}

}  // namespace launcher
