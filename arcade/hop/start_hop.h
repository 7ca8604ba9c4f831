#pragma once

#include "engine/engine.h"

namespace arcade {

class AudioController;

// The block-hopping game's title screen ("StartHop").
class StartHop : public gb::Component {
  GB_CLASS(StartHop, gb::Component)
 public:
  gb::Ref<AudioController> audioController;
  gb::Ref<gb::Component> service;  // the box's host bridge, "Service_hop"

  void Start() override;
  void StartGame();
  void Back();
};

}  // namespace arcade
