#pragma once

#include <string>

namespace launcher {

// Steps the four host bridges share.
class BridgeRewards {
 public:
  // Adds n to the preference "Coin" (0 when absent) and returns the new balance, which stops at
  // the ends of the int range.
  static int CoinReward(int n);
  // The player has rated: slot 6 of `TheRecordNumber` = 1, the row stored.
  static void SetRatedFlag();
  // The first steps of a bridge's wake: the flag row loaded and the time scale back to 1.
  static void Wake();
  // Host answers: runtime integer and bool parses; other text raises FormatError, which ends
  // the answer method before it changes anything (the engine writes it to the log).
  static int ParseIntAnswer(const std::string& str);
  static bool ParseBoolAnswer(const std::string& str);
};

}  // namespace launcher
