/*
 * Waits one second in the transition scene, then loads the scene that follows. Start logs the
 * manager's scene index and starts LoadNext, which asks NextBuildIndex where to go and clears the
 * main-scene request.
 */
#include "pizza/frame/transition_scene_controller.h"

#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/global_variables_oven.h"
#include "pizza/frame/scene_helpers.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(TransitionSceneController) {
  m.Method("LoadNext", &TransitionSceneController::LoadNext);
}

int TransitionSceneController::NextBuildIndex(int indexOfScene, bool toMainScene) {
  // Index 3 leads to 4, while 7 gives -1, as does any index when the main scene is asked for.
  if (indexOfScene == LastStepBuildIndex || toMainScene) return -1;
  return indexOfScene + 1;
}

void TransitionSceneController::Start() {
  GameMenager_crust* manager = Manager();
  Debug::Log(std::to_string(manager ? manager->indexOfScene : 0));
  StartCoroutine("LoadNext");
}

Sequence TransitionSceneController::LoadNext() {
  co_await WaitForSeconds{1.0f};
  GameMenager_crust* manager = Manager();
  const int index = manager ? manager->indexOfScene : 0;
  const int next = NextBuildIndex(index, GlobalVariables_oven::mainSceneToBeLoaded);
  if (next < 0) {
    // Only a requested return resets this mark; reaching the main scene after the last step leaves
    // it alone.
    if (GlobalVariables_oven::mainSceneToBeLoaded && manager)
      manager->MainSceneAlreadyLoadedOnce = false;
    SceneManager::LoadScene("MainScene");
  } else {
    SceneManager::LoadScene(next);
  }
  // The request counts for one transition; left set, it would send the next one to the main scene
  // too.
  GlobalVariables_oven::mainSceneToBeLoaded = false;
}

}  // namespace pizza
