#pragma once

#include <string>

#include "engine/engine.h"

namespace launcher {

// A timed loader: opens `sceneToLoad` `time` seconds after its scene starts.
class SceneLoader : public gb::Component {
  GB_CLASS(SceneLoader, gb::Component)
 public:
  float time = 0;
  std::string sceneToLoad;
  gb::Ref<gb::SceneObject> progressBar;

  void Start() override;
  gb::Sequence LoadAfterWait();
};

}  // namespace launcher
