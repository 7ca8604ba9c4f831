#include "pizza/frame/home_btn.h"

#include "pizza/frame/game_menager_crust.h"

namespace pizza {

GB_DEFINE_CLASS(HomeBtn) {
  m.Method("GoToMainScene", &HomeBtn::GoToMainScene);
}

void HomeBtn::GoToMainScene() {
  if (GameMenager_crust* manager = GameMenager_crust::instance.get().get())
    manager->MainSceneAlreadyLoadedOnce = false;
  gb::SceneManager::LoadScene("MainScene");
}

}  // namespace pizza
