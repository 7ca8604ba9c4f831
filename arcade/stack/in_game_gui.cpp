/*
 * Copies the current score into the text every frame, and leaves the text alone while any
 * reference is missing.
 */
#include "arcade/stack/in_game_gui.h"

#include <string>

#include "arcade/stack/game5_manager.h"
#include "arcade/stack/score_handler.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(InGameGUI) {}

void InGameGUI::Update() {
  if (scoreText && gameManager && gameManager->scoreHandler)
    scoreText->text = std::to_string(gameManager->scoreHandler->score);
}

}  // namespace arcade
