#pragma once

#include "engine/engine.h"

namespace arcade {

// The knife game's play controller on the object "GamePlayManager": the continue that a watched
// video (or a coin payment) grants.
class GamePlayManager : public gb::Component {
  GB_CLASS(GamePlayManager, gb::Component)
 public:
  bool usedAdContinue = false;
  bool doneWatchingAd = false;
  bool isGameOver = false;
  int totalSpawnKnife = 0;
  // The continue offer panel.
  gb::Ref<gb::SceneObject> adsShowView;

  // Grants the continue: the offer closes, one knife comes back and the run goes on.
  void ContinuePlay();
  void AdShowSucessfully();
};

}  // namespace arcade
