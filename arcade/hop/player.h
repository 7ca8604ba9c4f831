#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace arcade {

// The block-hopping game's controller on the object "Player" of "HopHop": the relive, which puts
// the figure back on the block it jumped from and gives input back.
class Player : public gb::Component {
  GB_CLASS(Player, gb::Component)
 public:
  // The first block; later blocks are copies of it, listed in `stageList`.
  gb::Ref<gb::SceneObject> Stage;
  std::vector<gb::Ref<gb::SceneObject>> stageList;
  gb::Ref<gb::SceneObject> RankPanel;
  gb::Ref<gb::SceneObject> RelifePanel;
  // The running score.
  gb::Ref<gb::Text> TotalScoreText;
  // Seconds left on the relive offer; -1 = no offer counting.
  float relifeTimer = -1;
  bool _enableInput = true;
  bool gameOver = false;

  void Relife();
  void RelifeCanIput();
};

}  // namespace arcade
