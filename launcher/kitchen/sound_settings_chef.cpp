/*
 * Switches the kitchen game's sound and music and remembers both choices. The static soundOn and
 * musicOn hold the live state, PlayerPrefs holds the stored copy, and the images show it. Start
 * loads the stored values, and each toggle updates state, playback and images before saving.
 */
#include "launcher/kitchen/sound_settings_chef.h"

#include "engine/ui/image.h"
#include "kitchen/frame/sound_manager_chef.h"

namespace launcher {

using namespace gb;

using kitchen::SoundManager_chef;

GB_DEFINE_CLASS(SoundSettings_chef) {
  m.Method("InitialiseSoundSettings", &SoundSettings_chef::InitialiseSoundSettings);
  m.Method("SoundOnOff", &SoundSettings_chef::SoundOnOff);
  m.Method("MusicOnOff", &SoundSettings_chef::MusicOnOff);
}

namespace {
// A missing object or one without an Image is skipped, so a scene may lack any of the marks.
void EnableImage(SceneObject* o, bool enabled) {
  if (!o) return;
  if (auto* image = o->GetComponent<Image>()) image->SetEnabled(enabled);
}

// Both values are written together, so after any toggle a stored "SoundOn" means that "MusicOn" is
// stored too.
void StoreAndSave() {
  PlayerPrefs::SetInt("SoundOn", SoundManager_chef::soundOn);
  PlayerPrefs::SetInt("MusicOn", SoundManager_chef::musicOn);
  PlayerPrefs::Save();
}
}  // namespace

void SoundSettings_chef::ShowSoundMarks(bool soundIsOn) {
  EnableImage(gameObject()->FindChild("SoundOn"), soundIsOn);
  EnableImage(gameObject()->FindChild("SoundOff"), !soundIsOn);
}

void SoundSettings_chef::Start() {
  InitialiseSoundSettings();
}

// Without a stored "SoundOn" the switches and the marks keep what they have.
void SoundSettings_chef::InitialiseSoundSettings() {
  if (PlayerPrefs::HasKey("SoundOn")) {
    // "MusicOn" is read only when "SoundOn" exists; if it is itself absent, music becomes 0, which
    // is off.
    SoundManager_chef::musicOn = PlayerPrefs::GetInt("MusicOn", 0);
    SoundManager_chef::soundOn = PlayerPrefs::GetInt("SoundOn");
  }
  if (SoundManager_chef::soundOn == 0) {
    ShowSoundMarks(false);
    if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->MuteAllSounds();
  }
}

void SoundSettings_chef::SoundOnOff() {
  SoundManager_chef* sound = SoundManager_chef::Instance();
  if (SoundManager_chef::soundOn == 1) {
    SoundManager_chef::soundOn = 0;
    ShowSoundMarks(false);
    if (sound) sound->MuteAllSounds();
  } else {
    // Sound is unmuted and soundOn set to 1 before the click is requested, so the click belongs to
    // the switched-on state.
    if (sound) sound->UnmuteAllSounds();
    SoundManager_chef::soundOn = 1;
    if (sound) sound->Play_ButtonClick();
    ShowSoundMarks(true);
  }
  StoreAndSave();
}

// No click here; the idle music calls act only while `musicOn` is 1.
void SoundSettings_chef::MusicOnOff() {
  SoundManager_chef* sound = SoundManager_chef::Instance();
  if (SoundManager_chef::musicOn == 1) {
    // The stop comes before the flag is cleared, since with musicOn at 0 it would have no effect;
    // turning on sets the flag first for the same reason.
    if (sound) sound->Stop_IdleMusic();
    SoundManager_chef::musicOn = 0;
    EnableImage(SceneObject::Find("MusicOnOff"), true);
  } else {
    SoundManager_chef::musicOn = 1;
    if (sound) sound->Play_IdleMusic();
    EnableImage(SceneObject::Find("MusicOnOff"), false);
  }
  StoreAndSave();
}

}  // namespace launcher
