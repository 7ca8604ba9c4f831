#pragma once

#include "engine/engine.h"

namespace launcher {

// The Chinese-food game's sound and music switches. The images of the scene objects
// "SoundOnOff" and "MusicOnOff" are the off marks, enabled while their switch is off.
class SoundSettings_wok : public gb::Component {
  GB_CLASS(SoundSettings_wok, gb::Component)
 public:
  void Start() override;
  void InitialiseSoundSettings();
  void SoundOnOff();
  void MusicOnOff();
};

}  // namespace launcher
