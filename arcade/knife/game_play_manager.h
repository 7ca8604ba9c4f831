#pragma once

#include <memory>
#include <vector>

#include "arcade/knife/circle.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace arcade {

class Knife_hop;

// The knife game's play controller on the object "GamePlayManager" of "Game2": the logs of the
// stages and their banners, the knife supply and the throws, labels, the continue offer, the
// game-over panel and its buttons.
class GamePlayManager : public gb::Component {
  GB_CLASS(GamePlayManager, gb::Component)
 public:
  static inline gb::Static<gb::Ref<GamePlayManager>> instance;

  // The box's bridge ("Service_hop" on "Main Camera"), reached by named messages.
  gb::Ref<gb::Component> service;
  // Normal logs by stage, and the boss logs.
  std::vector<gb::Ref<Circle>> circlePrefabs;
  std::vector<Bosses> BossPrefabs;
  // Where logs appear; a log is its child.
  gb::Ref<gb::Transform> circleSpawnPoint;
  float circleWidthByScreen = 0.5f;
  // The default knife, also the knife the layouts place in logs.
  gb::Ref<Knife_hop> knifePrefab;
  // Holds the waiting and the flying knife.
  gb::Ref<gb::Transform> KnifeSpawnPoint;
  float knifeHeightByScreen = 0.1f;
  gb::Ref<gb::SceneObject> ApplePrefab;
  gb::Ref<gb::Text> lblScore;
  gb::Ref<gb::Text> lblStage;
  std::vector<gb::Ref<gb::Image>> stageIcons;
  gb::Color stageIconActiveColor = gb::Color::white();
  gb::Color stageIconNormalColor = gb::Color(1, 1, 1, 0.4f);
  gb::Ref<gb::SceneObject> bossFightStart;
  gb::Ref<gb::SceneObject> bossFightEnd;
  std::vector<std::shared_ptr<gb::AudioClip>> bossFightStartSounds;
  std::vector<std::shared_ptr<gb::AudioClip>> bossFightEndSounds;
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
  gb::Ref<Circle> currentCircle;
  gb::Ref<Knife_hop> currentKnife;
  bool usedAdContinue = false;
  int totalSpawnKnife = 0;
  bool doneWatchingAd = false;
  // The running offer countdown, so that it can be stopped; `offerRunning` while it counts.
  gb::SequenceHandle currentShowingAdsPopup;
  bool offerRunning = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void startGame();
  void setupGame();
  void spawnCircle();
  void NextLevel();
  void UpdateLable();
  void GameOver();
  void OnShowAds();
  void ContinuePlay();
  void AdShowSucessfully();
  void CancleAdsShow();
  void showGameOverPopup();
  void RestartGame();
  void BackToHome();
  void ShareClick();
  void OpenShop();
  void SettingClick();
  // Nothing is connected to the video events; the handlers stay for a video service that
  // reports them.
  void AddEvents();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();

  // One knife supply step: once the spawn point is empty, the next knife slides in.
  gb::Sequence GenerateKnife();
  // The banner before a boss log and the one after it.
  gb::Sequence BossFightStart();
  gb::Sequence BossFightEnd();

  // The offer's countdown: 101 waits of 0.034 s, then the game-over panel.
  gb::Sequence ShowAdsPopup();

 private:
  void StopOffer();
  gb::Sequence Banner(gb::Ref<gb::SceneObject> banner,
                      std::vector<std::shared_ptr<gb::AudioClip>> sounds);
  gb::Sequence ShareAtEndOfFrame();
};

}  // namespace arcade
