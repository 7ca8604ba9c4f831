/*
 * Puts the star total on a label, which lists itself once and then shows the total.
 */
#include "kitchen/data/stars_observer.h"

#include "kitchen/data/count_animation.h"
#include "kitchen/data/game_balance.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(StarsObserver) {}

void StarsObserver::Start() {
  auto& list = GameBalance::starsObservers.get();
  Ref<StarsObserver> self(this);
  bool listed = false;
  for (const Ref<StarsObserver>& o : list) listed = listed || o.get() == this;
  if (!listed) list.push_back(self);
  // Reading the total here is what brings a label up to date after AddStars, which leaves labels
  // already on screen unchanged.
  UpdateState(GameBalance::StarsAmount());
}

void StarsObserver::UpdateState(int amount) {
  ShowAmount(this, amount);
}

void StarsObserver::UpdateState(int lastAmount, int newAmount) {
  StartCount(this, lastAmount, newAmount);
}

}  // namespace kitchen
