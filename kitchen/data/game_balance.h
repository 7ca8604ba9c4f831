#pragma once

#include <vector>

#include "engine/engine.h"

namespace kitchen {

class GameBalanceObserver;
class StarsObserver;

// The wallet: coins ("MoneyAmount") and the star total ("StarsAmount"), class-wide and read
// again from the store whenever a scene's GameBalance wakes. Every write is saved at once.
class GameBalance : public gb::Component {
  GB_CLASS(GameBalance, gb::Component)
 public:
  static inline gb::Static<gb::Ref<GameBalance>> Instance;
  // Labels whose objects went with an earlier scene stay listed; the updates skip them.
  static inline gb::Static<std::vector<gb::Ref<GameBalanceObserver>>> observers;
  static inline gb::Static<std::vector<gb::Ref<StarsObserver>>> starsObservers;
  static inline gb::Static<int> currentAmount{0};
  static inline gb::Static<int> starsAmount{0};

  static int CurrentAmount() { return currentAmount; }
  static int StarsAmount() { return starsAmount; }

  void Awake() override;

  // Pays `amount` coins in and counts the coin labels up to the new balance.
  void Add(int amount);
  // Pays `amount` out when the balance covers it (the whole balance included); false, changing
  // nothing, when it does not.
  bool Spend(int amount);
  // The star labels show the new total when their scene next starts.
  void AddStars(int amount);
  void UpdateObservers();
  // Counts every coin label from `lastAmount` to the balance (`newAmount` is not used).
  void UpdateObserversWithLerp(int lastAmount, int newAmount);
};

}  // namespace kitchen
