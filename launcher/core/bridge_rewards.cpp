/*
 * Implements the bridges' shared reward, wake and parsing steps on top of the preferences store
 * and GlobalValue.
 */
#include "launcher/core/bridge_rewards.h"

#include "engine/engine.h"
#include "launcher/core/global_value.h"

namespace launcher {

using namespace gb;

int BridgeRewards::CoinReward(int n) {
  // With 2147483600 stored and n = 100, the balance becomes 2147483647 instead of turning
  // negative.
  int coin = SaturatingAdd(PlayerPrefs::GetInt("Coin", 0), n);
  PlayerPrefs::SetInt("Coin", coin);
  return coin;
}

void BridgeRewards::SetRatedFlag() {
  GlobalValue::SetTheRecordNumberSlot(6, 1);
}

void BridgeRewards::Wake() {
  GlobalValue::LoadTheRecordNumber();
  Time::SetTimeScale(1);
}

int BridgeRewards::ParseIntAnswer(const std::string& str) {
  return ParseInt(str);
}
bool BridgeRewards::ParseBoolAnswer(const std::string& str) {
  return ParseBool(str);
}

}  // namespace launcher
