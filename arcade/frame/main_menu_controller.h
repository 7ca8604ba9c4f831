#pragma once

#include "engine/engine.h"

namespace launcher {
class Service_hop;
}

namespace arcade {
using namespace gb;

// The arcade box menu ("MainMenu"), on its "Main Camera" beside the box's bridge.
class MainMenuController : public Component {
  GB_CLASS(MainMenuController, Component)
 public:
  Ref<SceneObject> MenuPanel;
  Ref<launcher::Service_hop> service;
  // Lock picture over the pole-bridge entry.
  Ref<SceneObject> Game3Lock;
  int _Coin = 0;

  void Start() override;
  void Update() override;

  void PlayGame1();
  void PlayGame2();
  void PlayGame3();
  void PlayGame4();
  void PlayGame5();
  void MusicClick();
  void BackMainUI();

 private:
  static bool Game3Locked();
};

}  // namespace arcade
