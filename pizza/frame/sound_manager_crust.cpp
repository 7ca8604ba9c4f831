/*
 * Plays click sounds and music through four audio sources and decides from two stored switches
 * what is heard. Start claims the shared instance, loads the switches and mutes or unmutes the
 * child sources. After that each play call checks its source, clip and switch, and does nothing
 * when one of them fails. Clicks depend on soundOn and music on musicOn, while muting covers both
 * kinds. Gameplay music ends in a frame-by-frame fade; menu music stops at once.
 */
#include "pizza/frame/sound_manager_crust.h"

#include "engine/math/mathf.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(SoundManager_crust) {
  m.Method("MuteAllSounds", &SoundManager_crust::MuteAllSounds);
  m.Method("UnmuteAllSounds", &SoundManager_crust::UnmuteAllSounds);
  m.Method("Play_ButtonClick", &SoundManager_crust::Play_ButtonClick);
  m.Method("Play_ButtonClick2", &SoundManager_crust::Play_ButtonClick2);
  m.Method("Play_MenuMusic", &SoundManager_crust::Play_MenuMusic);
  m.Method("Stop_MenuMusic", &SoundManager_crust::Stop_MenuMusic);
  m.Method("Play_GameplayMusic", &SoundManager_crust::Play_GameplayMusic);
  m.Method("Stop_GameplayMusic", &SoundManager_crust::Stop_GameplayMusic);
  m.Method("stopMusic", &SoundManager_crust::stopMusic);
  m.Method("StartMusic", &SoundManager_crust::StartMusic);
  GB_FIELD(musicOn);
  GB_FIELD(soundOn);
}

SoundManager_crust* SoundManager_crust::Instance() {
  if (!instance.get()) instance = FindObjectOfType<SoundManager_crust>();
  return instance.get().get();
}

void SoundManager_crust::Start() {
  if (!instance.get()) {
    instance = this;
    // Keeps the object through scene loads, so a service built by a later scene finds the instance
    // taken and destroys its own object.
    DontDestroyOnLoad(gameObject());
  } else if (instance.get() != this) {
    Destroy(gameObject());
  }
  // SoundOn alone tells whether preferences were stored: if it is there and MusicOn is missing,
  // music reads as 0. A first run stores 1 for both and leaves the two statics as they are.
  if (PlayerPrefs::HasKey("SoundOn")) {
    musicOn = PlayerPrefs::GetInt("MusicOn", 0);
    soundOn = PlayerPrefs::GetInt("SoundOn");
  } else {
    PlayerPrefs::SetInt("MusicOn", 1);
    PlayerPrefs::SetInt("SoundOn", 1);
  }
  if (soundOn != 0)
    UnmuteAllSounds();
  else
    MuteAllSounds();
  Screen::SetSleepTimeout(Screen::NeverSleep);
}

void SoundManager_crust::SetMuteOfChildren(bool mute) {
  for (SceneObject* child : gameObject()->children())
    if (auto* source = child->GetComponent<AudioSource>()) source->mute = mute;
}

void SoundManager_crust::MuteAllSounds() {
  SetMuteOfChildren(true);
}
void SoundManager_crust::UnmuteAllSounds() {
  SetMuteOfChildren(false);
}

namespace {
bool HasClip(const Ref<AudioSource>& s) {
  return s && s->clip;
}
}  // namespace

void SoundManager_crust::Play_ButtonClick() {
  if (HasClip(buttonClick) && soundOn == 1) buttonClick->Play();
}
void SoundManager_crust::Play_ButtonClick2() {
  if (HasClip(buttonClick2) && soundOn == 1) buttonClick2->Play();
}
void SoundManager_crust::Play_MenuMusic() {
  if (HasClip(menuMusic) && musicOn == 1) menuMusic->Play();
}
void SoundManager_crust::Stop_MenuMusic() {
  if (HasClip(menuMusic) && musicOn == 1) menuMusic->Stop();
}
void SoundManager_crust::Play_GameplayMusic() {
  if (HasClip(gameplayMusic) && musicOn == 1) gameplayMusic->Play();
}
void SoundManager_crust::Stop_GameplayMusic() {
  if (HasClip(gameplayMusic) && musicOn == 1) StartCoroutine(FadeOut(gameplayMusic, 0.005f));
}

Sequence SoundManager_crust::FadeOut(Ref<AudioSource> sound, float time) {
  if (!sound) co_return;
  const float volume = sound->volume;
  // The source is tested again after each frame, because it can be destroyed while the fade is
  // waiting.
  while (sound && sound->volume != 0) {
    // MoveTowards does not pass its goal, so the volume lands on exactly 0 and the loop ends: from
    // 0.8 in steps of 0.005 that takes about 160 frames.
    sound->volume = Mathf::MoveTowards(sound->volume, 0, time);
    co_await NextFrame{};
  }
  if (!sound) co_return;
  sound->Stop();
  sound->volume = volume;
}

void SoundManager_crust::stopMusic() {
  Stop_GameplayMusic();
  Stop_MenuMusic();
}

void SoundManager_crust::StartMusic() {
  Play_MenuMusic();
}

}  // namespace pizza
