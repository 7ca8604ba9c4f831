#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace arcade {
using namespace gb;

// The block-hopping game's controller on the object "Player" of "HopHop". This first version
// holds the relive: the figure goes back on the block it jumped from and input returns.
class Player : public Component {
  GB_CLASS(Player, Component)
 public:
  // The first block; later blocks are copies of it, listed in `stageList`.
  Ref<SceneObject> Stage;
  std::vector<Ref<SceneObject>> stageList;
  Ref<SceneObject> RankPanel;
  Ref<SceneObject> RelifePanel;
  // The running score.
  Ref<Text> TotalScoreText;
  // Seconds left on the relive offer; -1 = no offer counting.
  float relifeTimer = -1;
  bool _enableInput = true;
  bool gameOver = false;

  void Relife();
  void RelifeCanIput();
};

}  // namespace arcade
