#pragma once

#include <string>

#include "engine/engine.h"

namespace launcher {

// The kitchen game's splash: opens the game after two seconds.
class SplashScene : public gb::Component {
  GB_CLASS(SplashScene, gb::Component)
 public:
  std::string sceneToLoad = "HomeScene_chef";

  void Start() override;
  gb::Sequence LoadAfterWait();
};

}  // namespace launcher
