#pragma once

#include "engine/engine.h"

namespace kitchen {

// A star label of the wallet, on a text.
class StarsObserver : public gb::Component {
  GB_CLASS(StarsObserver, gb::Component)
 public:
  // Joins GameBalance::starsObservers (once) and shows GameBalance::StarsAmount().
  void Start() override;
  void UpdateState(int amount);
  // The count from lastAmount to newAmount.
  void UpdateState(int lastAmount, int newAmount);
};

}  // namespace kitchen
