#pragma once

#include "engine/engine.h"

namespace arcade {
using namespace gb;

class AudioController;

// The block-hopping game's title screen ("StartHop").
class StartHop : public Component {
  GB_CLASS(StartHop, Component)
 public:
  Ref<AudioController> audioController;
  Ref<Component> service;  // the box's host bridge, "Service_hop"

  void Start() override;
  void StartGame();
  void Back();
};

}  // namespace arcade
