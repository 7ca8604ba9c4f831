#pragma once

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace arcade {

class Block;
class ColorsHandler;
class PlacedBlockScore;
class PlayerController;

// The pile: its top ("last") block and the sliding ("current") one, the next block copied from
// the top, and the reset back to the two starting blocks.
class PileContainer : public gb::Component {
  GB_CLASS(PileContainer, gb::Component)
 public:
  gb::Ref<ColorsHandler> colorsHandler;
  gb::Ref<PlayerController> playerController;
  gb::Ref<PlacedBlockScore> placedBlockScore;
  gb::Ref<gb::Camera> mainCam;
  gb::Ref<gb::MeshRenderer> currentBlockMesh;
  gb::Ref<Block> currentBlockAI;
  gb::Ref<gb::MeshRenderer> lastBlockMesh;
  gb::Ref<Block> lastBlockAI;
  float yOffset = 0;
  bool DebugSpawnBlock = false;  // not read
  bool DebugRefreshGame = false;
  // The reset's snapshot.
  gb::Vector3 camStartPosition;
  float ortographicStarValue = 0;
  gb::Ref<Block> startCurrentBlockAI;
  gb::Ref<Block> startLastBlockAI;
  gb::Vector3 startCurrentBlockPosition;
  gb::Vector3 startLastBlockPosition;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SpawnBlockFromCurrent(float position_x, float position_y, float position_z);
  void ResetEntireGame();
  void BlockShiftOrder(gb::MeshRenderer* mesh, Block* blockAI);
  void SetLastBlock();

 private:
  void StartSequence();
};

}  // namespace arcade
