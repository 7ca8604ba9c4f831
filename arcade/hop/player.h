#pragma once

#include <memory>
#include <vector>

#include "arcade/frame/box_rules.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics3d/physics.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace arcade {

class AudioController;

// The block-hopping game's controller on the object "Player" of "HopHop": the figure charges
// while a press is held, leaps to the next block on release and scores on a flat landing; a
// failed run may be relived once, then the game-over panel pays the score.
class Player : public gb::Component {
  GB_CLASS(Player, gb::Component)
 public:
  // The preference that holds the ground colour's direction (1 rises, 2 falls).
  static constexpr const char* status = "status";

  gb::Ref<gb::Component> service;  // the box's host bridge, "Service_hop"
  float Factor = 2.5f;             // jump strength per second of hold
  float MaxDistance = 5;
  // The first block; later blocks are copies of it, listed in `stageList`.
  gb::Ref<gb::SceneObject> Stage;
  gb::Ref<gb::Text> TotalScoreText;
  gb::Ref<gb::SceneObject> Particle;
  gb::Ref<gb::Transform> Head;
  gb::Ref<gb::Transform> Body;
  gb::Ref<gb::Text> SingleScoreText;
  gb::Ref<gb::SceneObject> PerfectEffect;
  gb::Ref<gb::SceneObject> RankPanel;
  gb::Ref<gb::SceneObject> RelifePanel;
  gb::Ref<gb::SceneObject> RankScore;
  gb::Ref<gb::SceneObject> TotalRankScore;
  gb::Ref<gb::Text> AwardText;
  bool getedAward = false;
  gb::Ref<gb::Button> VideoBtn;
  gb::Ref<gb::Button> CommentBtn;
  gb::Ref<gb::Button> BackStartButton;
  gb::Ref<gb::Button> ExitButton;
  gb::Ref<gb::Button> RestartButton;
  gb::Ref<gb::Button> RelifeButton;
  // [1] while videos are offered, [0] otherwise.
  std::vector<std::shared_ptr<gb::Sprite>> relifeBtnSprite;
  gb::Ref<gb::Text> timeOutText;
  // Seconds left on the relive offer; -1 = no offer counting.
  float relifeTimer = -1;
  gb::Ref<gb::Image> adTimerImage;
  gb::Ref<gb::Rigidbody> _rigidbody;
  float _startTime = 0;
  gb::Ref<gb::SceneObject> _currentStage;
  gb::Ref<gb::SceneObject> _targetStage;
  gb::Vector3 _cameraRelativePosition;
  int _score = 0;
  int TheBestScore = 0;
  bool _isUpdateScoreAnimation = false;
  gb::Vector3 _direction{1, 0, 0};
  float _scoreAnimationStartTime = 0;
  int _lastReward = 1;
  bool _enableInput = true;
  std::shared_ptr<gb::Material> groundMaterial;
  gb::Ref<gb::AudioSource> CameraAudioSource;
  gb::Ref<AudioController> audioController;
  bool gameOver = false;
  std::vector<gb::Ref<gb::SceneObject>> stageList;
  float colorFade = 3;
  gb::Ref<gb::Text> RankText;
  BeyondPeriods periods;  // periodBasedScore, periodUpLimit, scoredPeriod
  float RankPercent = 0;
  int _Coin = 0;
  gb::Ref<gb::Text> gameReliveCoin;
  float lastRealTime = 0;
  float realDeltaTime = 0;

  // Streaks stop doubling here, so that a long run of centre landings stays in the int range.
  static constexpr int kMaxReward = 1 << 30;

  static int Status();
  static void SetStatus(int value);

  void Start() override;
  void Update() override;
  void OnCollisionEnter(gb::Collision* collision) override;
  void OnCollisionExit(gb::Collision* collision) override;

  void SpawnStage();
  void OnJump(float elapse);
  void PlayClickBox();
  void UpdateScoreAnimation();
  void ChangeGround();
  void AddScore(const std::vector<gb::ContactPoint>& contacts);
  void RandomDirection();
  void MoveCamera();
  void ShowScoreAnimation();
  gb::Sequence OnGameOver();
  void showCountDown();
  void ShowRelife();
  void Relife();
  void RelifeCanIput();
  void ShowGameOver();
  void ShowBeyond();
  void SetPlayerInCenter(float elapse);
  // The relive button.
  void OnRelifeButton();

 private:
  // A landing on a block's top: input back, the figure stops and stands.
  void Stand();
};

}  // namespace arcade
