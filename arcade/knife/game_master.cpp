/*
 * Keeps the first GameMaster alive across scene loads, destroys later ones, and removes the
 * survivor once no knife scene is active.
 */
#include "arcade/knife/game_master.h"

#include "arcade/knife/general_function.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(GameMaster) {}

void GameMaster::Awake() {
  if (!instance.get()) {
    instance = this;
  } else if (instance.get() != this) {
    Destroy(gameObject());
    return;
  }
  DontDestroyOnLoad(gameObject());
}

void GameMaster::Update() {
  if (!KnifeSceneActive()) Destroy(gameObject());
}

// A duplicate destroyed in Awake must not clear the survivor's slot.
void GameMaster::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

}  // namespace arcade
