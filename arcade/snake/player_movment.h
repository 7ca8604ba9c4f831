#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace arcade {
using namespace gb;

// The snake game's controller on the object "PlayerManager" of "Game4". This first version
// holds the coin labels and the relive.
class PlayerMovment : public Component {
  GB_CLASS(PlayerMovment, Component)
 public:
  Ref<SceneObject> _StartMainMenu;
  Ref<SceneObject> _Relife;
  Ref<SceneObject> _GameOver;
  // Seconds left on the relive offer; -1 = no offer counting.
  float relifeTimer = -1;
  // The balance as last read from "Coin".
  int _Coin = 0;
  // The coin labels.
  std::vector<Ref<Text>> _CoinText;

  // Rereads "Coin" and shows it in every coin label.
  void _UpdateCoin();
  // The relive: the panels close and the run goes on.
  void _Continue();
};

}  // namespace arcade
