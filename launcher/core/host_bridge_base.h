#pragma once

#include <string>

#include "engine/engine.h"

namespace launcher {

// What the four host bridges have in common: the outgoing calls, the parsing of the host's
// answers, the wake and the class-wide request numbers. `Self` is the bridge class, so every
// bridge keeps statics of its own. A bridge gives the rewards of its video requests in
// `GiveVideoReward(int request)`; one with other rating rewards than the food games' declares its
// own `GiveCommentReward(int request)`, one without vibration `static constexpr bool kPhoneShake
// = false;`.
//
// The engine sees no class in between: a bridge's method table lists all of these itself
// (RegisterMethods), and the table's base stays Component's. The members are defined in
// host_bridge_base_impl.h, which each bridge's .cpp instantiates for itself.
template <class Self>
class HostBridgeBase : public gb::Component {
 public:
  static constexpr bool kPhoneShake = true;

  // True: a new bridge skips its two start-up requests.
  static inline gb::Static<bool> InEditor{false};
  // Pending rewarded video, rating dialog and last vibration request; 99 = none.
  static inline gb::Static<int> order_num1{99};
  static inline gb::Static<int> order_num2{99};
  static inline gb::Static<int> order_num3{99};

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
  void CallShowPhoneShake(int a) requires Self::kPhoneShake;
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

  // Adds the methods above to the bridge's table, in this order; the bridge adds its own after.
  static void RegisterMethods(gb::ClassBuilder<Self>& m);

 protected:
  // The food games' rating rewards: 1 = 5000 coins, 2 = the rated flag.
  void GiveCommentReward(int request);
};

}  // namespace launcher
