#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

namespace launcher {

// The pizza game's splash: opens the order desk after half a second and, at once, has the
// pizza manager apply the stored video unlocks.
class SplashScene_oven : public gb::Component {
  GB_CLASS(SplashScene_oven, gb::Component)
 public:
  std::string sceneToLoad;
  // Editor-visible, left untouched.
  int appStartedNumber = 0;
  std::shared_ptr<gb::AsyncOperation> progress;
  gb::Ref<gb::SceneObject> progressBar;
  float myProgress = 0;

  void Start() override;
  gb::Sequence LoadAfterWait();
};

}  // namespace launcher
