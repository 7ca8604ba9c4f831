#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace arcade {

// The knife game's play controller on the object "GamePlayManager" of "Game2": labels, the
// continue offer, the game-over panel and its buttons.
class GamePlayManager : public gb::Component {
  GB_CLASS(GamePlayManager, gb::Component)
 public:
  static inline gb::Static<gb::Ref<GamePlayManager>> instance;

  // The box's bridge ("Service_hop" on "Main Camera"), reached by named messages.
  gb::Ref<gb::Component> service;
  gb::Ref<gb::Text> lblScore;
  gb::Ref<gb::Text> lblStage;
  std::vector<gb::Ref<gb::Image>> stageIcons;
  gb::Color stageIconActiveColor = gb::Color::white();
  gb::Color stageIconNormalColor = gb::Color(1, 1, 1, 0.4f);
  gb::Ref<gb::SceneObject> adsShowView;
  gb::Ref<gb::Image> adTimerImage;
  gb::Ref<gb::Text> adSocreLbl;
  gb::Ref<gb::Text> coinText;
  gb::Ref<gb::Button> continueBtn;
  std::vector<std::shared_ptr<gb::Sprite>> continueSprite;
  gb::Ref<gb::SceneObject> gameOverView;
  gb::Ref<gb::Text> gameOverSocreLbl;
  gb::Ref<gb::Text> gameOverStageLbl;
  gb::Ref<gb::Text> gameoverHighScore;
  gb::Ref<gb::Text> gameOverCoinReward;
  gb::Ref<gb::SceneObject> newBestScore;
  std::shared_ptr<gb::AudioClip> gameOverSfx;
  gb::Ref<gb::Button> starBtn;
  gb::Ref<gb::Button> videoBtn;
  int cLevel = 1;
  bool isDebug = false;
  std::string currentBossName;
  bool usedAdContinue = false;
  int totalSpawnKnife = 0;
  bool doneWatchingAd = false;
  // The running offer countdown, so that it can be stopped; `offerRunning` while it counts.
  gb::SequenceHandle currentShowingAdsPopup;
  bool offerRunning = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void startGame();
  void UpdateLable();
  void GameOver();
  void OnShowAds();
  void ContinuePlay();
  void AdShowSucessfully();
  void CancleAdsShow();
  void showGameOverPopup();
  void RestartGame();
  void BackToHome();

  // The offer's countdown: 101 waits of 0.034 s, then the game-over panel.
  gb::Sequence ShowAdsPopup();

 private:
  void StopOffer();
};

}  // namespace arcade
