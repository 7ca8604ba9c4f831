/*
 * Slides a block back and forth along one axis, regrows it after a streak and lets it drop out of
 * play. Update sets the speed from the number of placed blocks, then LateUpdate moves and grows
 * the block with it. Once SetFallingBlock has run, LateUpdate does nothing more and Update
 * destroys the block when it is out of view.
 */
#include "arcade/stack/block.h"

#include "arcade/stack/placed_block_score.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(Block) {
  m.Method("MoveBlock", &Block::MoveBlock);
  m.Method("TranslateMovementBasedOnLerper", &Block::TranslateMovementBasedOnLerper);
  m.Method("TriggerIncrement", &Block::TriggerIncrement);
  m.Method("IncrementSizeForSpecialScore", &Block::IncrementSizeForSpecialScore);
  m.Method("SetFallingBlock", &Block::SetFallingBlock);
  m.Method("RevertDirection", &Block::RevertDirection);
  GB_FIELD(enableMovement);
  GB_FIELD(direction);
  GB_FIELD(autoDestroyOnOutOfScreen);
  GB_FIELD(movement);
  GB_FIELD(movementDistance);
  GB_FIELD(movementLerper);
  GB_FIELD(movementSpeed);
  GB_FIELD(baseMovementSpeed);
  GB_FIELD(speedIncrementEachBlock);
  GB_FIELD(maxMovementSpeed);
  GB_FIELD(movValue);
  GB_FIELD(specialIncrementTargetScale);
  GB_FIELD(needIncrement);
}

void Block::Start() {
  if (enableMovement) MoveBlock();
}

void Block::Update() {
  const int placed = placedBlockScore ? placedBlockScore->placedBlocks : 0;
  // Default values give 0.4 + 0.005 * 60 = 0.7 after 60 blocks and reach the cap of 1 at 120.
  movementSpeed = Mathf::Clamp(baseMovementSpeed + speedIncrementEachBlock * placed,
                               baseMovementSpeed, maxMovementSpeed);
  if (autoDestroyOnOutOfScreen && renderer && !renderer->isVisible()) Destroy(gameObject());
}

void Block::LateUpdate() {
  if (autoDestroyOnOutOfScreen) return;
  if (enableMovement) MoveBlock();
  if (needIncrement) IncrementSizeForSpecialScore();
}

void Block::MoveBlock() {
  const float step = movementSpeed * Time::deltaTime();
  if (movement == Movement::forward) {
    movementLerper += step;
    // Past an end only the direction flips: the block keeps its place for that frame and the next
    // step brings the lerper back.
    if (movementLerper > 1) {
      movement = Movement::backward;
      return;
    }
  } else {
    movementLerper -= step;
    if (movementLerper < 0) {
      movement = Movement::forward;
      return;
    }
  }
  TranslateMovementBasedOnLerper();
}

void Block::TranslateMovementBasedOnLerper() {
  // Maps 0..1 onto -distance..+distance: 0.25 with distance 1.75 gives -0.875. The clamp holds the
  // block at the edge while the lerper is still slightly outside 0..1.
  movValue = Mathf::Clamp(-movementDistance + 2 * movementDistance * movementLerper,
                          -movementDistance, movementDistance);
  Vector3 p = transform().position();
  if (direction == Direction::left)
    p.x = movValue;
  else
    p.z = movValue;
  transform().SetPosition(p);
}

void Block::TriggerIncrement() {
  const Vector3 s = transform().localScale;
  // Growth stops at a full width of 1, so 0.95 becomes 1 and not 1.05; the height is kept.
  specialIncrementTargetScale =
      Vector3(Mathf::Clamp(s.x + 0.1f, 0, 1), s.y, Mathf::Clamp(s.z + 0.1f, 0, 1));
  needIncrement = true;
}

void Block::IncrementSizeForSpecialScore() {
  transform().localScale = Vector3::MoveTowards(transform().localScale, specialIncrementTargetScale,
                                                0.5f * Time::deltaTime());
  if (transform().localScale == specialIncrementTargetScale) needIncrement = false;
}

void Block::SetFallingBlock() {
  if (rigid) rigid->isKinematic = false;
  autoDestroyOnOutOfScreen = true;
}

void Block::RevertDirection() {
  // Puts the lerper at the end the sweep was heading for, so the next step overshoots, flips the
  // movement and starts the sweep on the other axis from that end.
  movementLerper = movement == Movement::backward ? 0.0f : 1.0f;
  direction = direction == Direction::left ? Direction::right : Direction::left;
}

}  // namespace arcade
