#pragma once

#include "engine/engine.h"

namespace launcher {
using namespace gb;

// The kitchen game's sound and music switches: the images of its own children "SoundOn" and
// "SoundOff" (exactly one enabled) and the image of the scene object "MusicOnOff" (enabled
// while music is off).
class SoundSettings_chef : public Component {
  GB_CLASS(SoundSettings_chef, Component)
 public:
  void Start() override;
  void InitialiseSoundSettings();
  void SoundOnOff();
  void MusicOnOff();

 private:
  void ShowSoundMarks(bool soundIsOn);
};

}  // namespace launcher
