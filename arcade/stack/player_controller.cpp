/*
 * Turns a tap into a drop and judges it by the distance between the centres of the slider and the
 * top block, seen from above. PlaceBlock sends a drop without overlap to Die, snaps a near hit
 * into place and cuts the rest; the last two go on through SpawnNew, which scores the block, makes
 * it the top and spawns the next. The distance field links the two, written by PlaceBlock and read
 * by SpawnNew. After a miss, dead stops further taps until PileContainer::StartSequence clears it.
 */
#include "arcade/stack/player_controller.h"

#include <cmath>

#include "arcade/stack/block.h"
#include "arcade/stack/colors_handler.h"
#include "arcade/stack/game5_manager.h"
#include "arcade/stack/pile_container.h"
#include "arcade/stack/placed_block_score.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(PlayerController) {
  m.Method("PlaceBlock", &PlayerController::PlaceBlock);
  GB_FIELD(GameEnabled);
  GB_FIELD(perfectPlacementTollerance);
  GB_FIELD(dead);
  GB_FIELD(distance);
}

void PlayerController::Awake() {
  Application::SetTargetFrameRate(60);
}

void PlayerController::Update() {
  if (GameEnabled && !dead && Input::GetMouseButtonDown(0)) PlaceBlock();
}

void PlayerController::PlaceBlock() {
  if (!pileContainer || !pileContainer->lastBlockAI || !pileContainer->currentBlockAI) return;
  Block* last = pileContainer->lastBlockAI.get();
  Block* current = pileContainer->currentBlockAI.get();
  const Vector3 lastPos = last->transform().position();
  const Vector3 curPos = current->transform().position();
  distance = Vector2::Distance(Vector2(lastPos.x, lastPos.z), Vector2(curPos.x, curPos.z));
  const bool alongX = current->direction == Block::Direction::left;
  const Vector3 lastSize = pileContainer->lastBlockMesh
                               ? pileContainer->lastBlockMesh->bounds().size()
                               : last->transform().lossyScale();
  const float size = alongX ? lastSize.x : lastSize.z;
  // Tested before the perfect drop, so a block narrower than the tolerance can still miss: size
  // 0.03 at distance 0.04 ends the run.
  if (size <= distance) {
    Die(current);
    return;
  }
  if (distance <= perfectPlacementTollerance) {
    const Vector3 p = lastPos + Vector3(0, pileContainer->yOffset, 0);
    current->transform().SetPosition(p);
    // Counted before SpawnNew, which reads the streak to decide whether the new block gets
    // TriggerIncrement too.
    if (placedBlockScore) placedBlockScore->AssignPerfectPlacementPoint(current);
    SpawnNew(current, p.x, p.y, p.z);
    return;
  }
  if (placedBlockScore) placedBlockScore->WrongPlacement();
  const Vector3 formerScale = current->transform().localScale;
  // The world size goes straight into localScale, which needs a mesh one unit wide and a parent
  // without scale.
  Vector3 scale = formerScale;
  (alongX ? scale.x : scale.z) = size - distance;
  current->transform().localScale = scale;
  const float lastAxis = alongX ? lastPos.x : lastPos.z;
  const float s = (alongX ? curPos.x : curPos.z) > lastAxis ? 1.0f : -1.0f;
  Vector3 placed = curPos;
  Vector3 piece = curPos;
  if (alongX) {
    // Size 1, top at 0, slider at 0.3: the kept part is 0.7 wide, centred at 0.15, from -0.2 to
    // 0.5. The piece is 0.3 wide, centred at 0.65, from 0.5 to 0.8, so the two meet at the top
    // block's edge.
    placed.x = lastAxis + s * (size - scale.x) / 2;
    placed.z = piece.z = lastPos.z;
    piece.x = lastAxis + s * (size + distance) / 2;
  } else {
    placed.z = lastAxis + s * (size - scale.z) / 2;
    placed.x = piece.x = lastPos.x;
    piece.z = lastAxis + s * (size + distance) / 2;
  }
  current->transform().SetPosition(placed);
  SpawnNew(current, placed.x, placed.y, placed.z);
  // Cloned after SpawnNew, when the dropped block's enableMovement is already off, so the piece
  // does not slide.
  SceneObject* cut = Instantiate(current->gameObject());
  cut->transform().SetPosition(piece);
  cut->transform().SetRotation(Quaternion::identity());
  if (auto* block = cut->GetComponent<Block>()) block->SetFallingBlock();
  Vector3 pieceScale = formerScale;
  (alongX ? pieceScale.x : pieceScale.z) = distance;
  cut->transform().localScale = pieceScale;
}

void PlayerController::Die(Block* currentBlock) {
  if (currentBlock) {
    currentBlock->enableMovement = false;
    currentBlock->SetFallingBlock();
  }
  if (placedBlockScore) placedBlockScore->SetFullView();
  dead = true;
  if (gameManager) gameManager->gameOver();
}

// Needs a non-null curBlockAI. SetLastBlock and RevertDirection come before the spawn because the
// new slider is a copy of this block.
void PlayerController::SpawnNew(Block* curBlockAI, float position_x, float position_y,
                                float position_z) {
  if (placedBlockScore) placedBlockScore->AssignPlacePoint();
  if (pileContainer) pileContainer->SetLastBlock();
  curBlockAI->RevertDirection();
  if (pileContainer) pileContainer->SpawnBlockFromCurrent(position_x, position_y, position_z);
  if (distance <= perfectPlacementTollerance && placedBlockScore &&
      placedBlockScore->perfectPlacement >= placedBlockScore->perfectDropMaxPoint &&
      pileContainer && pileContainer->currentBlockAI)
    pileContainer->currentBlockAI->TriggerIncrement();
  // Cleared only after the copy is made, so that the new slider inherits the flag while it is
  // still set.
  curBlockAI->enableMovement = false;
  if (colorsHandler) colorsHandler->ShiftOnCubePlacement();
}

}  // namespace arcade
