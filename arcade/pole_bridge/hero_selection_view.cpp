/*
 * Lets the player browse the heroes, buy locked ones with apples and keep one for the game. Awake
 * loads the lock flags into playersData, OnEnable starts at the stored hero, and the arrows move
 * currentPlayer through Step. Buying changes only the lock. The choice itself is stored in OnBack,
 * which also gives Movement the animator of the hero that was kept.
 */
#include "arcade/pole_bridge/hero_selection_view.h"

#include "arcade/frame/box_rules.h"
#include "arcade/pole_bridge/data_manager.h"
#include "arcade/pole_bridge/movement.h"
#include "arcade/pole_bridge/ui_manager.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
using launcher::GlobalValue;

GB_DEFINE_CLASS(HeroSelectionView) {
  m.Method("OnLeftArrow", &HeroSelectionView::OnLeftArrow);
  m.Method("OnRightArrow", &HeroSelectionView::OnRightArrow);
  m.Method("OnBuyPlyer", &HeroSelectionView::OnBuyPlyer);
  m.Method("OnBack", &HeroSelectionView::OnBack);
  m.Method("OnSelectHero", &HeroSelectionView::OnSelectHero);
  GB_FIELD(currentPlayer);
  GB_FIELD(playersData);
  GB_FIELD(playerPrice);
}

namespace {
std::string HeroKey(int i) {
  return "Player" + std::to_string(i);
}
void Show(const Ref<SceneObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

// Guards against a stored index that does not fit the hero list: with 4 heroes, a stored 5 gives
// 0. An empty list gives 0 as well, so callers still check the range before indexing.
int HeroSelectionView::StoredPlayer(int heroCount) {
  const int stored = PlayerPrefs::GetInt("Player", 0);
  if (stored >= 0 && stored < heroCount) return stored;
  Debug::Log("Stored hero " + std::to_string(stored) + " is not one of the " +
             std::to_string(heroCount) + " heroes; hero 0 is shown");
  return 0;
}

void HeroSelectionView::Awake() {
  service = FindService();
  const int n = static_cast<int>(players.size());
  playersData.assign(static_cast<std::size_t>(n), 0);
  // This key only marks that the lock flags have been written; its value is not read here. In the
  // flags, 1 is locked and 0 is unlocked, and an absent hero key reads as 0.
  if (PlayerPrefs::HasKey("PlayerData")) {
    for (int i = 0; i < n; ++i)
      playersData[static_cast<std::size_t>(i)] = PlayerPrefs::GetInt(HeroKey(i), 0);
  } else {
    PlayerPrefs::SetInt("PlayerData", 0);
    for (int i = 0; i < n; ++i) {
      // On the first run only hero 0 is free: three heroes get the flags 0, 1, 1.
      const int locked = i == 0 ? 0 : 1;
      PlayerPrefs::SetInt(HeroKey(i), locked);
      playersData[static_cast<std::size_t>(i)] = locked;
    }
  }
}

void HeroSelectionView::OnEnable() {
  currentPlayer = StoredPlayer(static_cast<int>(players.size()));
  UpdateArrows();
  UpdateLock();
  if (buy) buy->text = DataManager::buy();
  // OnBack stores only unlocked heroes and the fallback is hero 0, so the view opens without the
  // lock.
  Show(lockParent, false);
  if (appleLabel) appleLabel->text = std::to_string(GlobalValue::Apple());
}

// An index outside the list counts as not locked. A true result therefore also proves that the
// index is valid for playersData.
bool HeroSelectionView::Locked(int index) const {
  return index >= 0 && index < static_cast<int>(playersData.size()) &&
         playersData[static_cast<std::size_t>(index)] == 1;
}

void HeroSelectionView::UpdateArrows() {
  const int last = static_cast<int>(players.size()) - 1;
  // With three heroes, index 0 shows just the right arrow, 1 shows both and 2 just the left one.
  // With a single hero both are hidden.
  Show(leftArrow, currentPlayer > 0);
  Show(rightArrow, currentPlayer < last);
}

void HeroSelectionView::UpdateLock() {
  Show(lockParent, Locked(currentPlayer));
}

void HeroSelectionView::ShowOnly(int index) {
  for (std::size_t i = 0; i < players.size(); ++i) Show(players[i], static_cast<int>(i) == index);
}

// Gives null for an index outside the list, an empty slot or a hero without an animator.
Animator* HeroSelectionView::AnimatorOf(int index) const {
  if (index < 0 || index >= static_cast<int>(players.size())) return nullptr;
  const Ref<SceneObject>& hero = players[static_cast<std::size_t>(index)];
  return hero ? hero->GetComponent<Animator>() : nullptr;
}

void HeroSelectionView::Step(int by) {
  const int next = currentPlayer + by;
  // The arrows hide at the ends; a step past either end is not taken.
  if (next < 0 || next >= static_cast<int>(players.size())) return;
  // The old hero is hidden before currentPlayer changes, as the index is the only record of which
  // one is on show.
  if (currentPlayer >= 0 && currentPlayer < static_cast<int>(players.size()))
    Show(players[static_cast<std::size_t>(currentPlayer)], false);
  currentPlayer = next;
  Show(players[static_cast<std::size_t>(currentPlayer)], true);
  UpdateArrows();
  UpdateLock();
  // A hero without an entry in playerPrice leaves the label's previous text in place.
  if (playerPriceLabel && currentPlayer < static_cast<int>(playerPrice.size()))
    playerPriceLabel->text = std::to_string(playerPrice[static_cast<std::size_t>(currentPlayer)]);
}

void HeroSelectionView::OnRightArrow() {
  Step(+1);
}
void HeroSelectionView::OnLeftArrow() {
  Step(-1);
}

void HeroSelectionView::OnBuyPlyer() {
  const int price = currentPlayer < static_cast<int>(playerPrice.size())
                        ? playerPrice[static_cast<std::size_t>(currentPlayer)]
                        : 0;
  // The price may use up the whole balance: with 50 apples a hero at 50 is sold and leaves 0,
  // while one at 60 is refused with a toast.
  if (Locked(currentPlayer) && price <= GlobalValue::Apple()) {
    GlobalValue::Apple -= price;
    if (appleLabel) appleLabel->text = std::to_string(GlobalValue::Apple());
    // The list and the preference change together: the list serves Locked in this session, and the
    // preference fills it at the next Awake.
    playersData[static_cast<std::size_t>(currentPlayer)] = 0;
    PlayerPrefs::SetInt(HeroKey(currentPlayer), 0);
    Show(lockParent, false);
  } else if (service) {
    service->SendMessage("CallShowToast", std::string("苹果不足！"));
  }
}

void HeroSelectionView::OnBack() {
  gameObject()->SetActive(false);
  UIManager* ui = UIManager::instance.get().get();
  if (ui && ui->panelHome) ui->panelHome->SetActive(true);
  Movement* movement = ui ? ui->parentObject.get() : nullptr;
  int kept = currentPlayer;
  // A locked hero can be looked at but not taken along. Leaving on one brings the stored hero back
  // on show and does not touch the "Player" preference.
  if (Locked(currentPlayer)) {
    kept = StoredPlayer(static_cast<int>(players.size()));
    ShowOnly(kept);
  } else {
    PlayerPrefs::SetInt("Player", currentPlayer);
  }
  // Uses the index that was kept, not currentPlayer, so that Movement animates the hero on show
  // even after a locked one was left.
  if (movement) movement->playerAnimation = AnimatorOf(kept);
}

void HeroSelectionView::OnSelectHero() {}

}  // namespace arcade
