/*
 * Fills the game-over screen each time it is enabled, pays the run's score into the stored coins,
 * and handles the retry and back buttons. getedAward limits the payment to one per game over:
 * OnEnable sets it, and OnRetryButtonClick and the title's tap to start clear it for the next run.
 * OnEnable looks up service first because ShowBeyond sends its ad request through it.
 */
#include "arcade/stack/game_over_gui.h"

#include <string>

#include "arcade/stack/game5_manager.h"
#include "arcade/stack/gui_canvas.h"
#include "arcade/stack/pile_container.h"
#include "arcade/stack/score_handler.h"
#include "engine/math/saturating.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(GameOverGUI) {
  m.Method("OnRetryButtonClick", &GameOverGUI::OnRetryButtonClick);
  m.Method("OnBackButtonClick", &GameOverGUI::OnBackButtonClick);
  m.Method("ShowBeyond", &GameOverGUI::ShowBeyond);
  GB_FIELD(getedAward);
  GB_FIELD(RankPercent);
}

void GameOverGUI::OnEnable() {
  service = FindService();
  ScoreHandler* scores = gameManager ? gameManager->scoreHandler.get() : nullptr;
  const int score = scores ? scores->score : 0;
  if (RankScore)
    if (auto* t = RankScore->GetComponent<Text>()) t->text = std::to_string(score);
  if (TotalRankScore)
    if (auto* t = TotalRankScore->GetComponent<Text>())
      t->text = BestText(BoxGame::Stack, scores ? scores->originHighScore : 0);
  if (AwardText) AwardText->text = arcade::AwardText(BoxGame::Stack, score);
  // Reopening the screen for the same game over finds the flag set, so 7 coins and a score of 15
  // stay at 22.
  if (!getedAward) {
    getedAward = true;
    PlayerPrefs::SetInt("Coin", SaturatingAdd(PlayerPrefs::GetInt("Coin", 0), score));
  }
  ShowBeyond();
  ShowVideoAndRatingButtons(VideoBtn ? VideoBtn->gameObject() : nullptr,
                            CommentBtn ? CommentBtn->gameObject() : nullptr);
}

void GameOverGUI::Start() {
  // The lambdas read service at click time, so they use the one found by the latest OnEnable.
  if (VideoBtn) VideoBtn->onClick.AddListener([this] { CallVideo(service.get(), 1); });
  if (CommentBtn) CommentBtn->onClick.AddListener([this] { CallComment(service.get(), 1); });
}

void GameOverGUI::ShowBeyond() {
  if (service) service->SendMessage("CallShowAds");
  const int score = gameManager && gameManager->scoreHandler ? gameManager->scoreHandler->score : 0;
  // The qualifier is needed because this member hides the free function of the same name.
  const std::string text = arcade::ShowBeyond(periods, score, RankPercent);
  if (RankText) RankText->text = text;
}

void GameOverGUI::OnRetryButtonClick() {
  getedAward = false;
  if (!gameManager) return;
  if (gameManager->pileContainer) gameManager->pileContainer->ResetEntireGame();
  if (gameManager->scoreHandler) gameManager->scoreHandler->SaveOriginHighScore();
  gameManager->startGame();
}

void GameOverGUI::OnBackButtonClick() {
  if (auto* canvas = GetComponent<GUICanvas>()) canvas->deactivateCanvas();
  if (gameManager) gameManager->activateMainMenu();
}

}  // namespace arcade
