#pragma once

#include <string>

#include "engine/engine.h"

namespace arcade {

// A knife scene's controller: makes the keeper when there is none, tells the job worker which
// scene was entered, and logs the app's pauses.
class BaseController : public gb::Component {
  GB_CLASS(BaseController, gb::Component)
 public:
  // Template carrying a GameMaster.
  gb::Ref<gb::SceneObject> gameMaster;
  std::string sceneName;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  // Saves the preferences every 5 s, for ever; nothing starts it.
  gb::Sequence SavePrefs();
};

}  // namespace arcade
