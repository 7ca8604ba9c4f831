#pragma once

#include "engine/engine.h"

namespace launcher {
class Service_hop;
}

namespace arcade {
using namespace gb;

class AudioController;

// The block-hopping game's title screen ("StartHop").
class StartHop : public Component {
  GB_CLASS(StartHop, Component)
 public:
  Ref<AudioController> audioController;
  Ref<launcher::Service_hop> service;

  void Start() override;
  void StartGame();
  void Back();
};

}  // namespace arcade
