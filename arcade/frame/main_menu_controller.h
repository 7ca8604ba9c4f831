#pragma once

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace arcade {

// The arcade box menu ("MainMenu"), on its "Main Camera" beside the box's bridge.
class MainMenuController : public gb::Component {
  GB_CLASS(MainMenuController, gb::Component)
 public:
  gb::Ref<gb::SceneObject> MenuPanel;
  // The box's host bridge ("Service_hop" on the same camera), reached by named messages.
  gb::Ref<gb::Component> service;
  gb::Ref<gb::Button> Game1Btn;
  gb::Ref<gb::Button> Game2Btn;
  gb::Ref<gb::Button> Game3Btn;
  gb::Ref<gb::Button> Game4Btn;
  gb::Ref<gb::Button> Game5Btn;
  // Lock picture over the pole-bridge entry.
  gb::Ref<gb::SceneObject> Game3Lock;
  // The music switch as shown while music is on, and while it is off.
  gb::Ref<gb::Button> MusicBtn;
  gb::Ref<gb::Button> MusicBtn0;
  gb::Ref<gb::Text> CoinShowText;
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
