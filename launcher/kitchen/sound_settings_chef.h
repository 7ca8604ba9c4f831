#pragma once

#include "engine/engine.h"

namespace launcher {

// The kitchen game's sound and music switches: the images of its own children "SoundOn" and
// "SoundOff" (exactly one enabled) and the image of the scene object "MusicOnOff" (enabled
// while music is off).
class SoundSettings_chef : public gb::Component {
  GB_CLASS(SoundSettings_chef, gb::Component)
 public:
  void Start() override;
  void InitialiseSoundSettings();
  void SoundOnOff();
  void MusicOnOff();

 private:
  void ShowSoundMarks(bool soundIsOn);
};

}  // namespace launcher
