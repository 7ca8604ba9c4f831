/*
 * Copies the stored sound and music switches into SoundManager_crust's static fields on start,
 * then flips sound on each SoundAndMusicOff call and stores the result.
 */
#include "launcher/pizza/sound_settings.h"

#include "pizza/frame/sound_manager_crust.h"

namespace launcher {

using namespace gb;

using pizza::SoundManager_crust;

GB_DEFINE_CLASS(SoundSettings) {
  m.Method("InitialiseSoundSettings", &SoundSettings::InitialiseSoundSettings);
  m.Method("SoundAndMusicOff", &SoundSettings::SoundAndMusicOff);
}

void SoundSettings::Start() {
  InitialiseSoundSettings();
}

void SoundSettings::InitialiseSoundSettings() {
  // Without a stored "SoundOn" neither static is touched, so both keep the values they already
  // had.
  if (PlayerPrefs::HasKey("SoundOn")) {
    SoundManager_crust::musicOn = PlayerPrefs::GetInt("MusicOn", 0);
    SoundManager_crust::soundOn = PlayerPrefs::GetInt("SoundOn");
  }
  if (SoundManager_crust::musicOn == 0 && SoundManager_crust::soundOn == 0 && soundOff)
    soundOff->SetActive(true);
}

// Decided by the stored value, not by the switch.
void SoundSettings::SoundAndMusicOff() {
  SoundManager_crust* sound = SoundManager_crust::Instance();
  if (PlayerPrefs::GetInt("SoundOn", 0) == 1) {
    Debug::Log("MUTE");
    if (sound) sound->MuteAllSounds();
    SoundManager_crust::soundOn = 0;
    if (soundOff) soundOff->SetActive(true);
  } else {
    Debug::Log("UNMUTE");
    if (sound) sound->UnmuteAllSounds();
    SoundManager_crust::soundOn = 1;
    if (soundOff) soundOff->SetActive(false);
  }
  // The next call picks its branch from this value: a stored 1 has become 0 here, a stored 0
  // becomes 1.
  PlayerPrefs::SetInt("SoundOn", SoundManager_crust::soundOn);
}

}  // namespace launcher
