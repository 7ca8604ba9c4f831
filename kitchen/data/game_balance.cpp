/*
 * Keeps the money and star totals, loaded from PlayerPrefs in Awake. A money change is clamped
 * against overflow, stored and saved before the observers are told the old and new amounts; a star
 * change is only stored and saved.
 */
#include "kitchen/data/game_balance.h"

#include "kitchen/data/count_animation.h"
#include "kitchen/data/game_balance_observer.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(GameBalance) {
  m.Method("Add", &GameBalance::Add);
  m.Method("AddStars", &GameBalance::AddStars);
  m.Method("UpdateObservers", &GameBalance::UpdateObservers);
  GB_FIELD(currentAmount);
  GB_FIELD(starsAmount);
}

void GameBalance::Awake() {
  Instance = Ref<GameBalance>(this);
  currentAmount = PlayerPrefs::GetInt("MoneyAmount", 0);
  starsAmount = PlayerPrefs::GetInt("StarsAmount", 0);
}

void GameBalance::Add(int amount) {
  int before = currentAmount;
  currentAmount = SaturatingAdd(before, amount);
  PlayerPrefs::SetInt("MoneyAmount", currentAmount);
  PlayerPrefs::Save();
  UpdateObserversWithLerp(before, currentAmount);
}

bool GameBalance::Spend(int amount) {
  int before = currentAmount;
  // Testing before any change means a refused purchase leaves balance, store and labels alone.
  // Spending the exact balance is allowed.
  if (before < amount) return false;
  currentAmount = SaturatingSubtract(before, amount);
  PlayerPrefs::SetInt("MoneyAmount", currentAmount);
  PlayerPrefs::Save();
  UpdateObserversWithLerp(before, currentAmount);
  return true;
}

void GameBalance::AddStars(int amount) {
  starsAmount = SaturatingAdd(starsAmount, amount);
  PlayerPrefs::SetInt("StarsAmount", starsAmount);
  PlayerPrefs::Save();
}

void GameBalance::UpdateObservers() {
  for (const Ref<GameBalanceObserver>& o : observers.get())
    if (o) o->UpdateState(currentAmount);
}

// The end value comes from `currentAmount`, not the unnamed parameter, so if an observer changes
// the balance during the loop, later ones receive the newest amount.
void GameBalance::UpdateObserversWithLerp(int lastAmount, int) {
  // A copy: a label may join while the counts start.
  std::vector<Ref<GameBalanceObserver>> labels = observers.get();
  for (const Ref<GameBalanceObserver>& o : labels)
    if (o) o->UpdateState(lastAmount, currentAmount);
}

}  // namespace kitchen
