/*
 * Keeps two references, the top block and the sliding one, and makes each new slider by copying
 * the top. Start and ResetEntireGame both end in StartSequence, which takes the snapshot that the
 * next reset restores and then spawns the first slider. During play PlayerController calls
 * SetLastBlock and then SpawnBlockFromCurrent for a landed drop; the order matters, since the copy
 * is made from lastBlockAI.
 */
#include "arcade/stack/pile_container.h"

#include "arcade/stack/block.h"
#include "arcade/stack/colors_handler.h"
#include "arcade/stack/placed_block_score.h"
#include "arcade/stack/player_controller.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(PileContainer) {
  m.Method("SpawnBlockFromCurrent", &PileContainer::SpawnBlockFromCurrent);
  m.Method("ResetEntireGame", &PileContainer::ResetEntireGame);
  m.Method("SetLastBlock", &PileContainer::SetLastBlock);
  GB_FIELD(yOffset);
  GB_FIELD(DebugSpawnBlock);
  GB_FIELD(DebugRefreshGame);
  GB_FIELD(camStartPosition);
  GB_FIELD(ortographicStarValue);
  GB_FIELD(startCurrentBlockPosition);
  GB_FIELD(startLastBlockPosition);
}

void PileContainer::Awake() {
  // The height of one layer; PlacedBlockScore::Start copies it as its camera step.
  if (lastBlockAI) yOffset = lastBlockAI->transform().localScale.y;
}

void PileContainer::Start() {
  StartSequence();
}

void PileContainer::StartSequence() {
  if (playerController) playerController->dead = false;
  if (mainCam) {
    camStartPosition = mainCam->transform().position();
    ortographicStarValue = mainCam->orthographicSize;
  }
  // Taken before the spawn below, which replaces currentBlockAI with the copy.
  startCurrentBlockAI = currentBlockAI;
  startLastBlockAI = lastBlockAI;
  if (currentBlockAI) startCurrentBlockPosition = currentBlockAI->transform().position();
  if (lastBlockAI) startLastBlockPosition = lastBlockAI->transform().position();
  if (colorsHandler) {
    for (MeshRenderer* mesh : {currentBlockMesh.get(), lastBlockMesh.get()})
      if (mesh) mesh->material()->color = colorsHandler->currentColor;
  }
  if (!lastBlockAI) return;
  const Vector3 p = lastBlockAI->transform().position();
  // The spawn adds yOffset itself, so it gets the top block's own position: y 0 with a yOffset of
  // 0.25 puts the copy at 0.25.
  SpawnBlockFromCurrent(p.x, p.y, p.z);
  if (currentBlockAI) currentBlockAI->enableMovement = true;
}

void PileContainer::Update() {
  if (DebugRefreshGame) {
    DebugRefreshGame = false;
    ResetEntireGame();
  }
}

void PileContainer::SpawnBlockFromCurrent(float position_x, float position_y, float position_z) {
  if (!lastBlockAI) return;
  SceneObject* copy = Instantiate(lastBlockAI->gameObject());
  // Copying the top block carries over its trimmed scale, so the next slider is only as wide as
  // what is left.
  copy->SetName("SpawnedBlock");
  copy->transform().SetPosition(Vector3(position_x, position_y + yOffset, position_z));
  copy->transform().SetRotation(lastBlockAI->transform().rotation());
  BlockShiftOrder(copy->GetComponent<MeshRenderer>(), copy->GetComponent<Block>());
}

void PileContainer::BlockShiftOrder(MeshRenderer* mesh, Block* blockAI) {
  currentBlockMesh = mesh;
  currentBlockAI = blockAI;
}

void PileContainer::SetLastBlock() {
  lastBlockMesh = currentBlockMesh;
  lastBlockAI = currentBlockAI;
}

void PileContainer::ResetEntireGame() {
  if (playerController) playerController->GameEnabled = false;
  if (placedBlockScore) placedBlockScore->placedBlocks = 0;
  // The camera goes back first, because ResetCameraRaiseValue and StartSequence below both read
  // it.
  if (mainCam) {
    mainCam->transform().SetPosition(camStartPosition);
    mainCam->orthographicSize = ortographicStarValue;
  }
  Block* current = startCurrentBlockAI.get();
  Block* last = startLastBlockAI.get();
  // Both references must name the starting blocks again before StartSequence, which snapshots
  // whatever they hold.
  BlockShiftOrder(current ? current->GetComponent<MeshRenderer>() : nullptr, current);
  lastBlockAI = last;
  lastBlockMesh = last ? last->GetComponent<MeshRenderer>() : nullptr;
  if (current) current->transform().SetPosition(startCurrentBlockPosition);
  if (last) last->transform().SetPosition(startLastBlockPosition);
  for (Block* block : FindObjectsOfType<Block>())
    if (block != current && block != last) Destroy(block->gameObject());
  if (placedBlockScore) placedBlockScore->ResetCameraRaiseValue();
  StartSequence();
}

}  // namespace arcade
