#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics2d/physics2d.h"

namespace arcade {

class GameManager;

// The walker's hero and pole controller on the moving parent of the play field: the pole grows
// while a finger is held and falls on release; the hero walks across, or to the tip and falls;
// after a good walk the field slides back so the hero is at its start.
class Movement : public gb::Component {
  GB_CLASS(Movement, gb::Component)
 public:
  // The x distance of the last slide; the parallax layers read it.
  static inline gb::Static<float> totalMovementOfParent{0.0f};
  gb::Ref<gb::Transform> player;
  gb::Ref<gb::BoxCollider2D> playerCollider;
  int scalingSpeed = 6;
  int playerMovementSpeed = 8;
  gb::Ref<gb::Transform> stickEndPosition;
  gb::Ref<gb::Animator> playerAnimation;
  gb::Ref<gb::Transform> stick;
  float scalingSpeedInTutorial = 0;
  gb::Ref<GameManager> gameManager;
  gb::Vector3 targetScale;
  gb::Vector3 targetPosition;
  gb::Ref<gb::Transform> stickResetTransform;
  gb::Vector3 playerOriginPosition;
  bool canMovePlayer = false;
  bool canPlay = false;
  gb::Vector3 tempPosition;
  bool canRotate = true;
  bool isNewStickGenerated = false;
  bool isToPlaySound = true;
  gb::Ref<gb::Component> service;

  void Start() override;
  void Update() override;

  void SetParentToStartPosition();
  void TutorialStart();
  void GameOver();
  void Relive();

  // Timed step sequences.
  gb::Sequence MoveParentToStart();
  gb::Sequence TutorialPole();
  gb::Sequence FlipDemonstration();
  gb::Sequence FallStick(float z);
  gb::Sequence SlideField(gb::Vector3 shift);

 private:
  void ReadInput();
  void Walk();
  void EndWalk();
  void LandingTest();
  void Flip();
  bool AbovePillar() const;
  void ShowHand(int index);
};

}  // namespace arcade
