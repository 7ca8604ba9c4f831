#pragma once

#include <string>

#include "engine/engine.h"

namespace launcher {
using namespace gb;

// The kitchen game's splash: opens the game after two seconds.
class SplashScene : public Component {
  GB_CLASS(SplashScene, Component)
 public:
  std::string sceneToLoad = "HomeScene_chef";

  void Start() override;
  Sequence LoadAfterWait();
};

}  // namespace launcher
