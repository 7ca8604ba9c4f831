#pragma once

#include "engine/engine.h"

namespace launcher {

// The pizza game's one sound button: mutes or unmutes the pizza sound service and stores
// "SoundOn"; music is not touched.
class SoundSettings : public gb::Component {
  GB_CLASS(SoundSettings, gb::Component)
 public:
  // The mark for sound off.
  gb::Ref<gb::SceneObject> soundOff;

  void Start() override;
  void InitialiseSoundSettings();
  void SoundAndMusicOff();
};

}  // namespace launcher
