/*
 * Puts the coin balance on a label: Start lists the label and shows the balance, and the two
 * UpdateState overloads set the text at once or start a count.
 */
#include "kitchen/data/game_balance_observer.h"

#include "kitchen/data/count_animation.h"
#include "kitchen/data/game_balance.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(GameBalanceObserver) {}

void GameBalanceObserver::Start() {
  auto& list = GameBalance::observers.get();
  Ref<GameBalanceObserver> self(this);
  bool listed = false;
  // Compares object pointers, so a repeated Start adds no second entry.
  for (const Ref<GameBalanceObserver>& o : list) listed = listed || o.get() == this;
  if (!listed) list.push_back(self);
  UpdateState(GameBalance::CurrentAmount());
}

void GameBalanceObserver::UpdateState(int amount) {
  ShowAmount(this, amount);
}

void GameBalanceObserver::UpdateState(int lastAmount, int newAmount) {
  StartCount(this, lastAmount, newAmount);
}

}  // namespace kitchen
