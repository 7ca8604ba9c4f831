/*
 * Sends the player back to the order desk from a step scene, skipping the flag reset when there is
 * no manager.
 */
#include "pizza/frame/home_btn.h"

#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/scene_helpers.h"

namespace pizza {

GB_DEFINE_CLASS(HomeBtn) {
  m.Method("GoToMainScene", &HomeBtn::GoToMainScene);
}

void HomeBtn::GoToMainScene() {
  if (GameMenager_crust* manager = Manager()) manager->MainSceneAlreadyLoadedOnce = false;
  gb::SceneManager::LoadScene("MainScene");
}

}  // namespace pizza
