/*
 * Start runs the coroutine by its registered name; `time` is read when the wait begins,
 * `sceneToLoad` only once it is over.
 */
#include "launcher/shell/scene_loader.h"

namespace launcher {

using namespace gb;

GB_DEFINE_CLASS(SceneLoader) {
  m.Method("LoadAfterWait", &SceneLoader::LoadAfterWait);
  GB_FIELD(time);
  GB_FIELD(sceneToLoad);
}

void SceneLoader::Start() {
  StartCoroutine("LoadAfterWait");
}

Sequence SceneLoader::LoadAfterWait() {
  co_await WaitForSeconds{time};
  SceneManager::LoadScene(sceneToLoad);
}

}  // namespace launcher
