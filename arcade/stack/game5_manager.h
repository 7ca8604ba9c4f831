#pragma once

#include "engine/engine.h"

namespace arcade {

class GUIManager;
class PileContainer;
class PlayerController;
class ScoreHandler;

// The stacking game's run: start, game over, back to the title.
class Game5Manager : public gb::Component {
  GB_CLASS(Game5Manager, gb::Component)
 public:
  gb::Ref<GUIManager> guiManager;
  gb::Ref<ScoreHandler> scoreHandler;
  gb::Ref<PlayerController> playerController;
  gb::Ref<PileContainer> pileContainer;

  void Awake() override;
  void Start() override;

  void startGame();
  void activateMainMenu();
  void gameOver();
  void reset();
};

}  // namespace arcade
