#pragma once

#include <string>

#include "engine/engine.h"

namespace launcher {

// The Chinese-food game's splash: counts the game's starts and opens its home after three
// seconds.
class SplashScene_wok : public gb::Component {
  GB_CLASS(SplashScene_wok, gb::Component)
 public:
  // The number of this game's starts so far (stored as "appStartedNumber").
  int appStartedNumber = 0;
  std::string sceneToLoad;

  void Start() override;
  gb::Sequence LoadAfterWait();
};

}  // namespace launcher
