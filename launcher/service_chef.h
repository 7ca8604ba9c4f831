#pragma once

#include <string>

#include "engine/engine.h"

namespace launcher {
using namespace gb;

// The kitchen game's bridge to the host activity, on the main camera of the game's scenes and of
// the start-up loader and both launcher scenes, where the host's answers arrive.
class Service_chef : public Component {
  GB_CLASS(Service_chef, Component)
 public:
  // True: a new bridge skips its two start-up requests.
  static inline Static<bool> InEditor{false};
  // Pending rewarded video, rating dialog and last vibration request; 99 = none.
  static inline Static<int> order_num1{99};
  static inline Static<int> order_num2{99};
  static inline Static<int> order_num3{99};

  // The coin balance that the last coin reward stored.
  int _Coin = 0;

  void Awake() override;

  // Outgoing calls.
  void CallVideoAppeared();
  void CallCommentAppeared();
  void CallVideo(int num);
  void CallComment(int num);
  void CallShowAds();
  void CallShowToast(std::string str0);
  void CallUIType();
  void CallShowPhoneShake(int a);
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

  // The host's back request: from the game's home to the launcher, out of the app from there.
  void GameExit();
};

}  // namespace launcher
