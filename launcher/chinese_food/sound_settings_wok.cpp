#include "launcher/chinese_food/sound_settings_wok.h"

#include "chinese_food/frame/sound_manager_wok.h"
#include "engine/ui/image.h"

namespace launcher {

GB_DEFINE_CLASS(SoundSettings_wok) {
  m.Method("InitialiseSoundSettings", &SoundSettings_wok::InitialiseSoundSettings);
  m.Method("SoundOnOff", &SoundSettings_wok::SoundOnOff);
  m.Method("MusicOnOff", &SoundSettings_wok::MusicOnOff);
}

namespace {
void ShowMark(const char* object, bool shown) {
  if (SceneObject* o = SceneObject::Find(object))
    if (auto* image = o->GetComponent<Image>()) image->SetEnabled(shown);
}

void StoreAndSave() {
  PlayerPrefs::SetInt("SoundOn", SoundManager_wok::soundOn);
  PlayerPrefs::SetInt("MusicOn", SoundManager_wok::musicOn);
  PlayerPrefs::Save();
}
}  // namespace

void SoundSettings_wok::Start() {
  InitialiseSoundSettings();
}

void SoundSettings_wok::InitialiseSoundSettings() {
  SoundManager_wok::musicOn = PlayerPrefs::GetInt("MusicOn", 1);
  SoundManager_wok::soundOn = PlayerPrefs::GetInt("SoundOn", 1);
  ShowMark("SoundOnOff", SoundManager_wok::soundOn == 0);
  ShowMark("MusicOnOff", SoundManager_wok::musicOn == 0);
}

void SoundSettings_wok::SoundOnOff() {
  SoundManager_wok* sound = SoundManager_wok::Instance();
  if (SoundManager_wok::soundOn == 1) {
    SoundManager_wok::soundOn = 0;
    if (sound) sound->MuteAllSounds();
    ShowMark("SoundOnOff", true);
  } else {
    SoundManager_wok::soundOn = 1;
    if (sound) {
      sound->UnmuteAllSounds();
      sound->Play_ButtonClick();
    }
    ShowMark("SoundOnOff", false);
  }
  StoreAndSave();
}

// The music calls act only while `musicOn` is 1: the fade-out goes first, the start last.
void SoundSettings_wok::MusicOnOff() {
  SoundManager_wok* sound = SoundManager_wok::Instance();
  if (sound) sound->Play_ButtonClick();
  if (SoundManager_wok::musicOn == 1) {
    if (sound) sound->Stop_Music();
    SoundManager_wok::musicOn = 0;
    ShowMark("MusicOnOff", true);
  } else {
    SoundManager_wok::musicOn = 1;
    if (sound) sound->Play_Music();
    ShowMark("MusicOnOff", false);
  }
  StoreAndSave();
}

}  // namespace launcher
