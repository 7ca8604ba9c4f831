#include "arcade/knife/game_play_manager.h"

#include "arcade/frame/audio_controller.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(GamePlayManager) {
  m.Method("ContinuePlay", &GamePlayManager::ContinuePlay);
  m.Method("AdShowSucessfully", &GamePlayManager::AdShowSucessfully);
}

void GamePlayManager::ContinuePlay() {
  doneWatchingAd = false;
  if (AudioController* audio = AudioController::instance.get().get()) {
    audio->StopTimerSound();
    audio->PlaybtnSfx();
  }
  usedAdContinue = true;
  doneWatchingAd = true;
  AdShowSucessfully();
}

void GamePlayManager::AdShowSucessfully() {
  if (adsShowView) adsShowView->SetActive(false);
  totalSpawnKnife -= 1;
  isGameOver = false;
}

}  // namespace arcade
