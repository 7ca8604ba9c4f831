#pragma once

#include "engine/engine.h"

namespace launcher {
using namespace gb;

// The pizza game's one sound button: mutes or unmutes the pizza sound service and stores
// "SoundOn"; music is not touched.
class SoundSettings : public Component {
  GB_CLASS(SoundSettings, Component)
 public:
  // The mark for sound off.
  Ref<SceneObject> soundOff;

  void Start() override;
  void InitialiseSoundSettings();
  void SoundAndMusicOff();
};

}  // namespace launcher
