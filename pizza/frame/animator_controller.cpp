/*
 * Loads "TransitionScene" through a single method that is also registered by its name.
 */
#include "pizza/frame/animator_controller.h"

namespace pizza {

GB_DEFINE_CLASS(animatorController) {
  m.Method("GoNextScene", &animatorController::GoNextScene);
}

void animatorController::GoNextScene() {
  gb::SceneManager::LoadScene("TransitionScene");
}

}  // namespace pizza
