/*
 * Finds the snake at start and has it assign sprites and colliders along its whole chain.
 */
#include "arcade/snake/call_texture.h"

#include "arcade/snake/player_movment.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(CallTexture) {}

void CallTexture::Start() {
  playerMovement = PlayerMovment::Find();
  if (PlayerMovment* snake = playerMovement.get()) snake->CheckPlayerSprite();
}

}  // namespace arcade
