/*
 * Gives the game's scripts short ways to the manager, the click sound and the active scene. An
 * absent sound service or object is skipped, but callers must test Manager() for null.
 */
#include "pizza/frame/scene_helpers.h"

#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/sound_manager_crust.h"

namespace pizza {

GameMenager_crust* Manager() {
  return GameMenager_crust::instance.get().get();
}

void PlayClick() {
  if (SoundManager_crust* s = SoundManager_crust::Instance()) s->Play_ButtonClick();
}

bool ActiveSceneIs(std::string_view name) {
  return gb::SceneManager::GetActiveScene().name == name;
}

void SetActive(const gb::Ref<gb::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace pizza
