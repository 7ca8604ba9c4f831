#pragma once

#include "engine/engine.h"

namespace launcher {

// The launcher screen's controller ("MainUI" and "MainUI2"): shows the entries of the layout
// and opens each game.
class TurnToGame : public gb::Component {
  GB_CLASS(TurnToGame, gb::Component)
 public:
  // Three of the game entries, the more-games button and the single start button of "MainUI2".
  gb::Ref<gb::SceneObject> PizzaGame;
  gb::Ref<gb::SceneObject> g1;
  gb::Ref<gb::SceneObject> g2;
  gb::Ref<gb::SceneObject> moreBtn;
  gb::Ref<gb::SceneObject> StartBtn;

  void Awake() override;

  void Game1();  // pizza game
  void Game2();  // kitchen game
  void Game3();  // Chinese-food game
  void Game4();  // arcade box

 private:
  static void AskLayout();
};

}  // namespace launcher
