#pragma once

#include <string>

#include "engine/engine.h"

namespace launcher {
using namespace gb;

// A timed loader: opens `sceneToLoad` `time` seconds after its scene starts.
class SceneLoader : public Component {
  GB_CLASS(SceneLoader, Component)
 public:
  float time = 0;
  std::string sceneToLoad;
  Ref<SceneObject> progressBar;

  void Start() override;
  Sequence LoadAfterWait();
};

}  // namespace launcher
