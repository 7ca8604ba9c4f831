#pragma once

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace arcade {
using namespace gb;

// The arcade box menu ("MainMenu"), on its "Main Camera" beside the box's bridge.
class MainMenuController : public Component {
  GB_CLASS(MainMenuController, Component)
 public:
  Ref<SceneObject> MenuPanel;
  // The box's host bridge ("Service_hop" on the same camera), reached by named messages.
  Ref<Component> service;
  Ref<Button> Game1Btn;
  Ref<Button> Game2Btn;
  Ref<Button> Game3Btn;
  Ref<Button> Game4Btn;
  Ref<Button> Game5Btn;
  // Lock picture over the pole-bridge entry.
  Ref<SceneObject> Game3Lock;
  // The music switch as shown while music is on, and while it is off.
  Ref<Button> MusicBtn;
  Ref<Button> MusicBtn0;
  Ref<Text> CoinShowText;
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
  void ShowMusicSwitch(bool on);
};

}  // namespace arcade
