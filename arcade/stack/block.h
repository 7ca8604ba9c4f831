#pragma once

#include "engine/engine.h"
#include "engine/physics3d/physics.h"
#include "engine/render/mesh_renderer.h"

namespace arcade {

class PlacedBlockScore;

// One flat block of the pile: it sweeps along x or z while it is the sliding one, grows back
// after a streak, and once cut off or missed falls and goes when it leaves the view.
class Block : public gb::Component {
  GB_CLASS(Block, gb::Component)
 public:
  enum class Direction { left = 0, right = 1 };  // left sweeps along x, right along z
  enum class Movement { forward = 0, backward = 1 };

  static constexpr int maxReachSpeedPoint = 60;  // not read

  bool enableMovement = false;
  gb::Ref<PlacedBlockScore> placedBlockScore;
  Direction direction = Direction::left;
  gb::Ref<gb::Rigidbody> rigid;
  bool autoDestroyOnOutOfScreen = false;
  gb::Ref<gb::MeshRenderer> renderer;
  Movement movement = Movement::forward;
  float movementDistance = 1.75f;
  float movementLerper = 1;
  float movementSpeed = 0.4f;
  float baseMovementSpeed = 0.4f;
  float speedIncrementEachBlock = 0.005f;
  float maxMovementSpeed = 1;
  float movValue = 0;
  gb::Vector3 specialIncrementTargetScale;
  bool needIncrement = false;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void MoveBlock();
  void TranslateMovementBasedOnLerper();
  void TriggerIncrement();
  void IncrementSizeForSpecialScore();
  void SetFallingBlock();
  void RevertDirection();
};

}  // namespace arcade
