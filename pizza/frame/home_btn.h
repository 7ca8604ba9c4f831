#pragma once

#include "engine/engine.h"

namespace pizza {

// The Home button of the step scenes: back to the order desk, which plays its title again.
class HomeBtn : public gb::Component {
  GB_CLASS(HomeBtn, gb::Component)
 public:
  // Clears the manager's `MainSceneAlreadyLoadedOnce` and loads "MainScene" at once.
  void GoToMainScene();
};

}  // namespace pizza
