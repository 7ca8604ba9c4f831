#pragma once

#include "engine/engine.h"

namespace kitchen {

// A coin label of the wallet, on a text.
class GameBalanceObserver : public gb::Component {
  GB_CLASS(GameBalanceObserver, gb::Component)
 public:
  // Joins GameBalance::observers (once) and shows GameBalance::CurrentAmount().
  void Start() override;
  void UpdateState(int amount);
  // The count from lastAmount to newAmount.
  void UpdateState(int lastAmount, int newAmount);
};

}  // namespace kitchen
