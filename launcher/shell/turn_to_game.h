#pragma once

#include "engine/engine.h"

namespace launcher {
using namespace gb;

// The launcher screen's controller ("MainUI" and "MainUI2"): shows the entries of the layout
// and opens each game.
class TurnToGame : public Component {
  GB_CLASS(TurnToGame, Component)
 public:
  // Three of the game entries, the more-games button and the single start button of "MainUI2".
  Ref<SceneObject> PizzaGame;
  Ref<SceneObject> g1;
  Ref<SceneObject> g2;
  Ref<SceneObject> moreBtn;
  Ref<SceneObject> StartBtn;

  void Awake() override;

  void Game1();  // pizza game
  void Game2();  // kitchen game
  void Game3();  // Chinese-food game
  void Game4();  // arcade box

 private:
  static void AskLayout();
};

}  // namespace launcher
