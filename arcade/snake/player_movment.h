#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace arcade {

// The snake game's controller on the object "PlayerManager" of "Game4": the coin labels and the
// relive.
class PlayerMovment : public gb::Component {
  GB_CLASS(PlayerMovment, gb::Component)
 public:
  gb::Ref<gb::SceneObject> _StartMainMenu;
  gb::Ref<gb::SceneObject> _Relife;
  gb::Ref<gb::SceneObject> _GameOver;
  // Seconds left on the relive offer; -1 = no offer counting.
  float relifeTimer = -1;
  // The balance as last read from "Coin".
  int _Coin = 0;
  // The coin labels.
  std::vector<gb::Ref<gb::Text>> _CoinText;

  // Rereads "Coin" and shows it in every coin label.
  void _UpdateCoin();
  // The relive: the panels close and the run goes on.
  void _Continue();
};

}  // namespace arcade
