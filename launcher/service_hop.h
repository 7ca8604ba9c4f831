#pragma once

#include <string>

#include "engine/engine.h"

namespace arcade {
class Player;
}

namespace launcher {
using namespace gb;

// The arcade box's bridge to the host activity, on the object "Main Camera" of every box scene,
// where the host's answers arrive. It delivers the box's rewards itself.
class Service_hop : public Component {
  GB_CLASS(Service_hop, Component)
 public:
  // True: a new bridge skips its two start-up requests.
  static inline Static<bool> InEditor{false};
  // Pending rewarded video and rating dialog; 99 = none.
  static inline Static<int> order_num1{99};
  static inline Static<int> order_num2{99};

  // The coin balance that the last coin reward stored.
  int _Coin = 0;
  // Cached when the scene starts: the hop game's controller and the home panels of the
  // pole-bridge walker, the snake game and the stacking game.
  Ref<arcade::Player> player;
  Ref<SceneObject> Home;
  Ref<SceneObject> MainMenu;
  Ref<SceneObject> MainMenuGui;

  void Awake() override;
  void Start() override;

  // Outgoing calls.
  void CallVideoAppeared();
  void CallCommentAppeared();
  void CallVideo(int num);
  void CallComment(int num);
  void CallShowAds();
  void CallShowToast(std::string str0);
  void CallUIType();
  void OpenMoreGame();
  void CallInMenu();
  void CallInGame();
  void CallGetNoTest_BL();
  void CallShowAdsLevel();
  void OpenInfo();

  // Answers of the host.
  void GetValueOfVideoCallback(std::string str);
  void GetValueOfCommentCallback(std::string str);
  void GetUIType(std::string str);
  void GetPercentCallback(std::string str);
  void GetShowAdsLevel(std::string str);
  void GetVideoCallback(std::string str);
  void GetCmCallback(std::string str);

  // The host's back request: from a game's home to the box menu, from the menu out of the box.
  void GameExit();
};

}  // namespace launcher
