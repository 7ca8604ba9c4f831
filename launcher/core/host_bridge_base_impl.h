/*
 * Implements the traffic between a game and its host activity. Outgoing calls name a host method;
 * the host's replies come back as text to the answer methods, which parse them and either store a
 * GlobalValue or grant a reward. Video and rating requests leave their number in order_num1 or
 * order_num2, and a true answer hands that number to the bridge's reward method, then resets it to
 * 99. These numbers are static per bridge class, so two instances of one bridge share a single
 * pending request of each kind.
 */
#pragma once

// The members of HostBridgeBase. Only a bridge's own .cpp includes this, then instantiates the
// base for its class: `template class HostBridgeBase<Service_wok>;`.

#include "launcher/core/host_bridge_base.h"

#include "launcher/core/bridge_rewards.h"
#include "launcher/core/global_value.h"

namespace launcher {

namespace host_bridge_detail {
// The table calls through the bridge class, so a method of the base is bound as one of Self's.
template <class Self, class... A>
void Bind(gb::ClassBuilder<Self>& m, const char* name, void (HostBridgeBase<Self>::*fn)(A...)) {
  m.Method(name, static_cast<void (Self::*)(A...)>(fn));
}
}  // namespace host_bridge_detail

template <class Self>
void HostBridgeBase<Self>::RegisterMethods(gb::ClassBuilder<Self>& m) {
  // The addresses are taken from HostBridgeBase, so a method of the same name declared in the
  // bridge is not picked up here. The reward methods differ: they are reached through a cast to
  // Self.
  host_bridge_detail::Bind(m, "CallVideoAppeared", &HostBridgeBase::CallVideoAppeared);
  host_bridge_detail::Bind(m, "CallCommentAppeared", &HostBridgeBase::CallCommentAppeared);
  host_bridge_detail::Bind(m, "CallVideo", &HostBridgeBase::CallVideo);
  host_bridge_detail::Bind(m, "CallComment", &HostBridgeBase::CallComment);
  host_bridge_detail::Bind(m, "CallShowAds", &HostBridgeBase::CallShowAds);
  host_bridge_detail::Bind(m, "CallShowToast", &HostBridgeBase::CallShowToast);
  host_bridge_detail::Bind(m, "CallUIType", &HostBridgeBase::CallUIType);
  // A bridge with kPhoneShake false fails the method's requires clause, so even naming the method
  // would not compile. The discarded branch is not instantiated, and the table has no such entry.
  if constexpr (Self::kPhoneShake)
    host_bridge_detail::Bind(m, "CallShowPhoneShake", &HostBridgeBase::CallShowPhoneShake);
  host_bridge_detail::Bind(m, "OpenMoreGame", &HostBridgeBase::OpenMoreGame);
  host_bridge_detail::Bind(m, "CallInMenu", &HostBridgeBase::CallInMenu);
  host_bridge_detail::Bind(m, "CallInGame", &HostBridgeBase::CallInGame);
  host_bridge_detail::Bind(m, "CallGetNoTest_BL", &HostBridgeBase::CallGetNoTest_BL);
  host_bridge_detail::Bind(m, "CallShowAdsLevel", &HostBridgeBase::CallShowAdsLevel);
  host_bridge_detail::Bind(m, "OpenInfo", &HostBridgeBase::OpenInfo);
  host_bridge_detail::Bind(m, "GetValueOfVideoCallback", &HostBridgeBase::GetValueOfVideoCallback);
  host_bridge_detail::Bind(m, "GetValueOfCommentCallback",
                           &HostBridgeBase::GetValueOfCommentCallback);
  host_bridge_detail::Bind(m, "GetUIType", &HostBridgeBase::GetUIType);
  host_bridge_detail::Bind(m, "GetPercentCallback", &HostBridgeBase::GetPercentCallback);
  host_bridge_detail::Bind(m, "GetShowAdsLevel", &HostBridgeBase::GetShowAdsLevel);
  host_bridge_detail::Bind(m, "GetVideoCallback", &HostBridgeBase::GetVideoCallback);
  host_bridge_detail::Bind(m, "GetCmCallback", &HostBridgeBase::GetCmCallback);
}

template <class Self>
void HostBridgeBase<Self>::Awake() {
  // Comes first, so the flag row is loaded and the time scale restored before the host is asked
  // anything.
  BridgeRewards::Wake();
  if (!InEditor) {
    CallVideoAppeared();
    CallCommentAppeared();
  }
}

template <class Self>
void HostBridgeBase<Self>::CallVideoAppeared() {
  gb::HostActivity::Call("get_Show_Video_Button");
}
template <class Self>
void HostBridgeBase<Self>::CallCommentAppeared() {
  gb::HostActivity::Call("get_Show_Cm_Button");
}
template <class Self>
void HostBridgeBase<Self>::CallVideo(int num) {
  // Recorded before the host is called, so an answer that arrives during the call already finds
  // its request.
  order_num1 = num;
  gb::HostActivity::Call("show_Inter_Video_Ad", num);
}
template <class Self>
void HostBridgeBase<Self>::CallComment(int num) {
  order_num2 = num;
  gb::HostActivity::Call("show_Cm_Dialog", num);
}
template <class Self>
void HostBridgeBase<Self>::CallShowAds() {
  gb::HostActivity::Call("show_Inter_Ad");
}
template <class Self>
void HostBridgeBase<Self>::CallShowToast(std::string str0) {
  gb::HostActivity::Call("showToast", str0);
}
template <class Self>
void HostBridgeBase<Self>::CallUIType() {
  gb::HostActivity::Call("get_UI_Type");
}
template <class Self>
void HostBridgeBase<Self>::CallShowPhoneShake(int a) requires Self::kPhoneShake {
  order_num3 = a;
  gb::HostActivity::Call("show_Phone_Vibrator", a);
}
template <class Self>
void HostBridgeBase<Self>::OpenMoreGame() {
  gb::HostActivity::Call("QX_MoreGame");
}
template <class Self>
void HostBridgeBase<Self>::CallInMenu() {
  gb::HostActivity::Call("in_Maps_Screen");
}
template <class Self>
void HostBridgeBase<Self>::CallInGame() {
  gb::HostActivity::Call("in_Game_Screen");
}
template <class Self>
void HostBridgeBase<Self>::CallGetNoTest_BL() {
  gb::HostActivity::Call("get_NoTest_BL");
}
template <class Self>
void HostBridgeBase<Self>::CallShowAdsLevel() {
  gb::HostActivity::Call("get_Show_Ad_Level");
}

template <class Self>
void HostBridgeBase<Self>::OpenInfo() {
  // Does nothing when either the canvas or its "Information" child is not found.
  if (gb::SceneObject* canvas = gb::SceneObject::Find("Canvas"))
    if (gb::SceneObject* info = canvas->FindChild("Information")) info->SetActive(true);
}

template <class Self>
void HostBridgeBase<Self>::GetValueOfVideoCallback(std::string str) {
  // Parsing finishes before the assignment, so text that raises FormatError leaves the stored
  // value as it was. The four int answers below work the same way.
  GlobalValue::VideoAppear = BridgeRewards::ParseIntAnswer(str);
}
template <class Self>
void HostBridgeBase<Self>::GetValueOfCommentCallback(std::string str) {
  GlobalValue::CommentAppear = BridgeRewards::ParseIntAnswer(str);
}
template <class Self>
void HostBridgeBase<Self>::GetUIType(std::string str) {
  GlobalValue::UITpyeAppear = BridgeRewards::ParseIntAnswer(str);
}
template <class Self>
void HostBridgeBase<Self>::GetPercentCallback(std::string str) {
  GlobalValue::GetNoTest_BL = BridgeRewards::ParseIntAnswer(str);
}
template <class Self>
void HostBridgeBase<Self>::GetShowAdsLevel(std::string str) {
  GlobalValue::GetShowAdsLevel = BridgeRewards::ParseIntAnswer(str);
}

// A "false" answer keeps the request pending; a reward that throws keeps it pending too.
template <class Self>
void HostBridgeBase<Self>::GetVideoCallback(std::string str) {
  if (!BridgeRewards::ParseBoolAnswer(str)) return;
  // After CallVideo(3), a true answer gives reward 3 and then sets the number back to 99. The
  // number is cleared last because the reward still needs it.
  static_cast<Self*>(this)->GiveVideoReward(order_num1);
  order_num1 = 99;
}

template <class Self>
void HostBridgeBase<Self>::GetCmCallback(std::string str) {
  if (!BridgeRewards::ParseBoolAnswer(str)) return;
  // The cast selects the bridge's own GiveCommentReward where it declares one, and the base's
  // otherwise, without a virtual call.
  static_cast<Self*>(this)->GiveCommentReward(order_num2);
  order_num2 = 99;
  // Asks the host again about the rating button, since the value stored at wake predates this
  // rating.
  CallCommentAppeared();
}

template <class Self>
void HostBridgeBase<Self>::GiveCommentReward(int request) {
  switch (request) {
    case 1:
      // A balance of 1200 becomes 6200, both in the store and in _Coin.
      _Coin = BridgeRewards::CoinReward(5000);
      break;
    case 2:
      BridgeRewards::SetRatedFlag();
      break;
    // Covers 99, so a true answer with no rating pending grants nothing.
    default:
      break;
  }
}

}  // namespace launcher
