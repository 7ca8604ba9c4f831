/*
 * Publishes the walker's panel registry in Awake, and in Start shows the stored hero and gives its
 * animator to the walker. ShowGameOverPanel reaches the panels through that published instance.
 */
#include "arcade/pole_bridge/ui_manager.h"

#include "arcade/pole_bridge/delegate_manager.h"
#include "arcade/pole_bridge/hero_selection_view.h"
#include "arcade/pole_bridge/in_game_view.h"
#include "arcade/pole_bridge/movement.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(UIManager) {
  GB_FIELD(isTutorial);
}

void UIManager::Awake() {
  instance = this;
}

void UIManager::Start() {
  HeroSelectionView* heroes = panelHeroSelection.get();
  if (!heroes) return;
  heroes->currentPlayer = HeroSelectionView::StoredPlayer(static_cast<int>(heroes->players.size()));
  heroes->ShowOnly(heroes->currentPlayer);
  // Uses the index that was just shown, so the walker animates the visible hero.
  if (parentObject) parentObject->playerAnimation = heroes->AnimatorOf(heroes->currentPlayer);
}

void ShowGameOverPanel() {
  // Raised before the panels change and outside the null check, so listeners are told even when no
  // UIManager exists.
  DelegateManager::RaiseOnGameOver();
  UIManager* ui = UIManager::instance.get().get();
  if (ui) {
    if (ui->panelInGame && ui->panelInGame->gameObject()->activeSelf())
      ui->panelInGame->gameObject()->SetActive(false);
    if (ui->panelRelive && ui->panelRelive->activeSelf()) ui->panelRelive->SetActive(false);
    if (ui->panelGameOver) ui->panelGameOver->SetActive(true);
  }
  launcher::GlobalValue::SetTheRecordNumberSlot(3, 0);
}

}  // namespace arcade
