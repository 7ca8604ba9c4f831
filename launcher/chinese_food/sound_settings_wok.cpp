/*
 * Keeps the sound and music switches in step across SoundManager_wok's static values, the stored
 * preferences and the off marks. Start loads the stored values; each toggle then flips one value,
 * informs the manager if there is one, updates the mark and saves.
 */
#include "launcher/chinese_food/sound_settings_wok.h"

#include "chinese_food/frame/sound_manager_wok.h"
#include "engine/ui/image.h"

namespace launcher {

using namespace gb;

GB_DEFINE_CLASS(SoundSettings_wok) {
  m.Method("InitialiseSoundSettings", &SoundSettings_wok::InitialiseSoundSettings);
  m.Method("SoundOnOff", &SoundSettings_wok::SoundOnOff);
  m.Method("MusicOnOff", &SoundSettings_wok::MusicOnOff);
}

namespace {
// A missing object or image is skipped, so the switches also work in scenes without the marks.
void ShowMark(const char* object, bool shown) {
  if (SceneObject* o = SceneObject::Find(object))
    if (auto* image = o->GetComponent<Image>()) image->SetEnabled(shown);
}

void StoreAndSave() {
  PlayerPrefs::SetInt("SoundOn", wok::SoundManager_wok::soundOn);
  PlayerPrefs::SetInt("MusicOn", wok::SoundManager_wok::musicOn);
  PlayerPrefs::Save();
}
}  // namespace

void SoundSettings_wok::Start() {
  InitialiseSoundSettings();
}

void SoundSettings_wok::InitialiseSoundSettings() {
  // Both default to 1, so a first run starts with sound and music on. A stored 0 makes the
  // comparison below true and shows the mark.
  wok::SoundManager_wok::musicOn = PlayerPrefs::GetInt("MusicOn", 1);
  wok::SoundManager_wok::soundOn = PlayerPrefs::GetInt("SoundOn", 1);
  ShowMark("SoundOnOff", wok::SoundManager_wok::soundOn == 0);
  ShowMark("MusicOnOff", wok::SoundManager_wok::musicOn == 0);
}

void SoundSettings_wok::SoundOnOff() {
  wok::SoundManager_wok* sound = wok::SoundManager_wok::Instance();
  if (wok::SoundManager_wok::soundOn == 1) {
    wok::SoundManager_wok::soundOn = 0;
    if (sound) sound->MuteAllSounds();
    ShowMark("SoundOnOff", true);
  } else {
    wok::SoundManager_wok::soundOn = 1;
    if (sound) {
      // The click follows the unmuting, so it is not played into muted sounds.
      sound->UnmuteAllSounds();
      sound->Play_ButtonClick();
    }
    ShowMark("SoundOnOff", false);
  }
  StoreAndSave();
}

// The music calls act only while `musicOn` is 1: the fade-out goes first, the start last.
void SoundSettings_wok::MusicOnOff() {
  wok::SoundManager_wok* sound = wok::SoundManager_wok::Instance();
  // Clicks in both directions, since this switch leaves soundOn alone.
  if (sound) sound->Play_ButtonClick();
  if (wok::SoundManager_wok::musicOn == 1) {
    if (sound) sound->Stop_Music();
    wok::SoundManager_wok::musicOn = 0;
    ShowMark("MusicOnOff", true);
  } else {
    wok::SoundManager_wok::musicOn = 1;
    if (sound) sound->Play_Music();
    ShowMark("MusicOnOff", false);
  }
  StoreAndSave();
}

}  // namespace launcher
