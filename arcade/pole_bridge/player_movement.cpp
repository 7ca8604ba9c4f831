/*
 * Ends the run when the hero's trigger meets a collider tagged RightSide or Stand, by raising two
 * flags on the GameManager that Start looks up by its scene path.
 */
#include "arcade/pole_bridge/player_movement.h"

#include "arcade/pole_bridge/game_manager.h"
#include "engine/physics2d/physics2d.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(PlayerMovement) {}

void PlayerMovement::Start() {
  if (SceneObject* o = SceneObject::Find("Manager/GameManager"))
    gameManager = o->GetComponent<GameManager>();
}

void PlayerMovement::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !gameManager) return;
  if (other->CompareTag("RightSide") || other->CompareTag("Stand")) {
    gameManager->isGameOver = true;
    gameManager->stopMovement = true;
  }
}

}  // namespace arcade
