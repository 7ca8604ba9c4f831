#include "arcade/knife/game_play_manager.h"

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/box_rules.h"
#include "arcade/knife/game2_manager.h"
#include "launcher/core/global_value.h"

namespace arcade {

using namespace gb;
using launcher::GlobalValue;

GB_DEFINE_CLASS(GamePlayManager) {
  m.Method("startGame", &GamePlayManager::startGame);
  m.Method("UpdateLable", &GamePlayManager::UpdateLable);
  m.Method("GameOver", &GamePlayManager::GameOver);
  m.Method("OnShowAds", &GamePlayManager::OnShowAds);
  m.Method("ContinuePlay", &GamePlayManager::ContinuePlay);
  m.Method("AdShowSucessfully", &GamePlayManager::AdShowSucessfully);
  m.Method("CancleAdsShow", &GamePlayManager::CancleAdsShow);
  m.Method("showGameOverPopup", &GamePlayManager::showGameOverPopup);
  m.Method("RestartGame", &GamePlayManager::RestartGame);
  m.Method("BackToHome", &GamePlayManager::BackToHome);
  m.Method("ShowAdsPopup", &GamePlayManager::ShowAdsPopup);
  GB_FIELD(usedAdContinue);
  GB_FIELD(totalSpawnKnife);
  GB_FIELD(offerRunning);
  GB_FIELD(currentBossName);
}

namespace {
void ButtonSound() {
  if (AudioController* a = BoxAudio()) a->PlaybtnSfx();
}
}  // namespace

void GamePlayManager::Awake() {
  Application::SetTargetFrameRate(60);
  QualitySettings::SetVSyncCount(0);
  if (!instance.get()) instance = this;
}

void GamePlayManager::Start() {
  startGame();
  if (starBtn) starBtn->onClick.AddListener([this] { CallComment(service.get(), 1); });
  if (videoBtn) videoBtn->onClick.AddListener([this] { CallVideo(service.get(), 1); });
}

void GamePlayManager::startGame() {
  Game2Manager::SetScore(0);
  Game2Manager::SetStage(1);
  Game2Manager::isGameOver = false;
  usedAdContinue = false;
  if (isDebug) Game2Manager::SetStage(cLevel);
}

void GamePlayManager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void GamePlayManager::UpdateLable() {
  const int stage = Game2Manager::Stage();
  if (lblScore) lblScore->text = std::to_string(Game2Manager::score());
  const int icons = static_cast<int>(stageIcons.size());
  if (stage % 5 != 0) {
    if (lblStage) {
      lblStage->text = "关卡 " + std::to_string(stage);
      lblStage->color = stageIconNormalColor;
    }
    for (int i = 0; i < icons; ++i) {
      Image* icon = stageIcons[static_cast<std::size_t>(i)].get();
      if (!icon) continue;
      icon->gameObject()->SetActive(true);
      icon->color = i < stage % icons ? stageIconActiveColor : stageIconNormalColor;
    }
  } else {
    for (int i = 0; i < icons; ++i) {
      Image* icon = stageIcons[static_cast<std::size_t>(i)].get();
      if (!icon) continue;
      if (i < icons - 1)
        icon->gameObject()->SetActive(false);
      else
        icon->color = stageIconActiveColor;
    }
    if (lblStage) {
      lblStage->text = currentBossName;
      lblStage->color = stageIconActiveColor;
    }
  }
}

void GamePlayManager::GameOver() {
  Game2Manager::isGameOver = true;
  if (usedAdContinue) {
    showGameOverPopup();
  } else {
    currentShowingAdsPopup = StartCoroutine("ShowAdsPopup");
  }
}

Sequence GamePlayManager::ShowAdsPopup() {
  offerRunning = true;
  if (adsShowView) adsShowView->SetActive(true);
  if (adSocreLbl) adSocreLbl->text = std::to_string(Game2Manager::score());
  if (coinText) coinText->text = std::to_string(PlayerPrefs::GetInt("Coin", 0));
  if (continueBtn && continueSprite.size() >= 2)
    ShowReliveButtonPicture(continueBtn->gameObject()->GetComponent<Image>(), continueSprite[0],
                            continueSprite[1]);
  arcade::PlayTimerSound();
  float fill = 1;
  while (fill > 0) {
    if (adTimerImage) adTimerImage->fillAmount = fill;
    co_await WaitForSeconds{0.034f};
    fill -= 0.01f;
  }
  offerRunning = false;
  CancleAdsShow();
  arcade::StopTimerSound();
}

void GamePlayManager::StopOffer() {
  StopCoroutine(currentShowingAdsPopup);
  offerRunning = false;
}

void GamePlayManager::OnShowAds() {
  if (PayForRelive(service.get(), 3, "金币不足") == RelivePayment::Paid) ContinuePlay();
}

void GamePlayManager::ContinuePlay() {
  doneWatchingAd = false;
  arcade::StopTimerSound();
  ButtonSound();
  usedAdContinue = true;
  StopOffer();
  doneWatchingAd = true;
  AdShowSucessfully();
}

void GamePlayManager::AdShowSucessfully() {
  if (adsShowView) adsShowView->SetActive(false);
  totalSpawnKnife -= 1;
  Game2Manager::isGameOver = false;
}

void GamePlayManager::CancleAdsShow() {
  arcade::StopTimerSound();
  ButtonSound();
  StopOffer();
  if (adsShowView) adsShowView->SetActive(false);
  showGameOverPopup();
}

void GamePlayManager::showGameOverPopup() {
  if (service) service->SendMessage("CallShowAds");
  if (gameOverView) gameOverView->SetActive(true);
  const int score = Game2Manager::score();
  if (gameoverHighScore)
    gameoverHighScore->text = BestText(BoxGame::Knife, Game2Manager::HighScore());
  const bool best = score >= Game2Manager::HighScore();
  if (best) Game2Manager::SetHighScore(score);
  if (newBestScore) newBestScore->SetActive(best);
  ShowVideoAndRatingButtons(videoBtn ? videoBtn->gameObject() : nullptr,
                            starBtn ? starBtn->gameObject() : nullptr);
  if (gameOverSocreLbl) gameOverSocreLbl->text = std::to_string(score);
  if (gameOverStageLbl) gameOverStageLbl->text = "关卡 " + std::to_string(Game2Manager::Stage());
  if (gameOverCoinReward) gameOverCoinReward->text = AwardText(BoxGame::Knife, score);
  PlayerPrefs::SetInt("Coin", SaturatingAdd(PlayerPrefs::GetInt("Coin", 0), score));
  if (AudioController* a = BoxAudio()) a->PlaySingle(gameOverSfx, 1);
}

void GamePlayManager::RestartGame() {
  ButtonSound();
  SceneManager::LoadScene("Game2");
}

void GamePlayManager::BackToHome() {
  ButtonSound();
  SceneManager::LoadScene("Home2");
}

}  // namespace arcade
