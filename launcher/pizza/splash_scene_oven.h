#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

namespace launcher {
using namespace gb;

// The pizza game's splash: opens the order desk after half a second and, at once, has the
// pizza manager apply the stored video unlocks.
class SplashScene_oven : public Component {
  GB_CLASS(SplashScene_oven, Component)
 public:
  std::string sceneToLoad;
  // Editor-visible, left untouched.
  int appStartedNumber = 0;
  std::shared_ptr<AsyncOperation> progress;
  Ref<SceneObject> progressBar;
  float myProgress = 0;

  void Start() override;
  Sequence LoadAfterWait();
};

}  // namespace launcher
