#pragma once

#include "engine/engine.h"

namespace arcade {

class Block;
class ColorsHandler;
class Game5Manager;
class PileContainer;
class PlacedBlockScore;

// The tap and the drop rule: a perfect drop snaps on the block below, an overlap is cut, a miss
// ends the run.
class PlayerController : public gb::Component {
  GB_CLASS(PlayerController, gb::Component)
 public:
  gb::Ref<PileContainer> pileContainer;
  gb::Ref<PlacedBlockScore> placedBlockScore;
  gb::Ref<ColorsHandler> colorsHandler;
  bool GameEnabled = true;
  static constexpr float perfectPlacementTollerance = 0.05f;
  bool dead = false;
  float distance = 0;
  gb::Ref<Game5Manager> gameManager;

  void Awake() override;
  void Update() override;

  void PlaceBlock();
  void Die(Block* currentBlock);
  void SpawnNew(Block* curBlockAI, float position_x, float position_y, float position_z);
};

}  // namespace arcade
