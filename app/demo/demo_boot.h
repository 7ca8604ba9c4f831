#pragma once

#include <string>

#include "engine/engine.h"

namespace gb::app {

// On the main camera of the demo's first scene: asks the host for the UI type, logs the answer
// and moves on to the second scene after two seconds, answered or not.
class DemoBoot : public Component {
  GB_CLASS(DemoBoot, Component)
 public:
  void Start() override;
  // Host answer to "get_UI_Type".
  void GetUIType(std::string value);
  void LoadMain();

  float loadDelay = 2.0f;
};

}  // namespace gb::app
