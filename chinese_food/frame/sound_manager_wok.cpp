/*
 * Plays, stops, fades and mutes the game's sounds through audio sources held in named fields.
 * Start reads the stored switches, applies the mute state and starts the music; after that,
 * callers reach the service through Instance() and pass it one of its sources. Effects depend on
 * soundOn being exactly 1 and music on musicOn being exactly 1, while muting is a separate flag on
 * the child sources. Delayed plays, fades and ramps run as coroutines that hold a Ref and check it
 * after waiting, since a source may be gone by then.
 */
#include "chinese_food/frame/sound_manager_wok.h"

#include <algorithm>
#include <utility>

namespace wok {

GB_DEFINE_CLASS(SoundManager_wok) {
  m.Method("Play_ButtonClick", &SoundManager_wok::Play_ButtonClick);
  m.Method("Play_PopUpShow", &SoundManager_wok::Play_PopUpShow);
  m.Method("Play_PopUpHide", &SoundManager_wok::Play_PopUpHide);
  m.Method("Play_Music", &SoundManager_wok::Play_Music);
  m.Method("Stop_Music", &SoundManager_wok::Stop_Music);
  m.Method("MuteAllSounds", &SoundManager_wok::MuteAllSounds);
  m.Method("UnmuteAllSounds", &SoundManager_wok::UnmuteAllSounds);
  m.Method("SetSound", &SoundManager_wok::SetSound);
  m.Method("StopActiveSoundsOnExitAndClearList",
           &SoundManager_wok::StopActiveSoundsOnExitAndClearList);
  GB_FIELD(soundOn);
  GB_FIELD(musicOn);
  GB_FIELD(OriginalMusicVolume);
}

namespace {
using Field = gb::Ref<gb::AudioSource> SoundManager_wok::*;
// Maps a name to a pointer to member, so one static table serves whichever instance applies it
// with this->*. The music is left out, and SourceField handles it by itself.
const std::vector<std::pair<std::string, Field>>& Fields() {
  static const std::vector<std::pair<std::string, Field>> fields = {
      {"ButtonClick", &SoundManager_wok::ButtonClick},
      {"ButtonClick2", &SoundManager_wok::ButtonClick2},
      {"PopUpShow", &SoundManager_wok::PopUpShow},
      {"PopUpHide", &SoundManager_wok::PopUpHide},
      {"ShowFreezer", &SoundManager_wok::ShowFreezer},
      {"Locked", &SoundManager_wok::Locked},
      {"Coins", &SoundManager_wok::Coins},
      {"CameraSound", &SoundManager_wok::CameraSound},
      {"ActionCompleted", &SoundManager_wok::ActionCompleted},
      {"ActionFailedSound", &SoundManager_wok::ActionFailedSound},
      {"ShowItemSound", &SoundManager_wok::ShowItemSound},
      {"MachineOnSound", &SoundManager_wok::MachineOnSound},
      {"WaterSound", &SoundManager_wok::WaterSound},
      {"SugarSound", &SoundManager_wok::SugarSound},
      {"OilSound", &SoundManager_wok::OilSound},
      {"SauceSound", &SoundManager_wok::SauceSound},
      {"KnifeCutSound", &SoundManager_wok::KnifeCutSound},
      {"FreezerDoorClose", &SoundManager_wok::FreezerDoorClose},
      {"KnifeCutSound2", &SoundManager_wok::KnifeCutSound2},
      {"PlugInSound", &SoundManager_wok::PlugInSound},
      {"OnOffSound", &SoundManager_wok::OnOffSound},
      {"InsertFruit", &SoundManager_wok::InsertFruit},
      {"FryingSound", &SoundManager_wok::FryingSound},
      {"FryingSound2", &SoundManager_wok::FryingSound2},
      {"MixerSound", &SoundManager_wok::MixerSound},
      {"MixerSound2", &SoundManager_wok::MixerSound2},
      {"RollingPinSound", &SoundManager_wok::RollingPinSound},
      {"PickMeatSound", &SoundManager_wok::PickMeatSound},
      {"EatSound", &SoundManager_wok::EatSound},
      {"TimerSound", &SoundManager_wok::TimerSound},
      {"OutOfTimeSound", &SoundManager_wok::OutOfTimeSound},
      {"CutDoughSound", &SoundManager_wok::CutDoughSound},
      {"RollInSugarSound", &SoundManager_wok::RollInSugarSound},
      {"Decoration", &SoundManager_wok::Decoration},
      {"MoldSelected", &SoundManager_wok::MoldSelected},
      {"FreezerDoorOpen", &SoundManager_wok::FreezerDoorOpen},
      {"InsertSweets", &SoundManager_wok::InsertSweets}};
  return fields;
}
}  // namespace

// Lists the same names in the same order as the table in Fields(). A new sound needs its entry in
// both, because a name found just here makes SourceField return null.
const std::vector<std::string>& SoundManager_wok::SourceNames() {
  static const std::vector<std::string> names = {"ButtonClick",
                                                 "ButtonClick2",
                                                 "PopUpShow",
                                                 "PopUpHide",
                                                 "ShowFreezer",
                                                 "Locked",
                                                 "Coins",
                                                 "CameraSound",
                                                 "ActionCompleted",
                                                 "ActionFailedSound",
                                                 "ShowItemSound",
                                                 "MachineOnSound",
                                                 "WaterSound",
                                                 "SugarSound",
                                                 "OilSound",
                                                 "SauceSound",
                                                 "KnifeCutSound",
                                                 "FreezerDoorClose",
                                                 "KnifeCutSound2",
                                                 "PlugInSound",
                                                 "OnOffSound",
                                                 "InsertFruit",
                                                 "FryingSound",
                                                 "FryingSound2",
                                                 "MixerSound",
                                                 "MixerSound2",
                                                 "RollingPinSound",
                                                 "PickMeatSound",
                                                 "EatSound",
                                                 "TimerSound",
                                                 "OutOfTimeSound",
                                                 "CutDoughSound",
                                                 "RollInSugarSound",
                                                 "Decoration",
                                                 "MoldSelected",
                                                 "FreezerDoorOpen",
                                                 "InsertSweets"};
  return names;
}

// Returns the address of the field rather than the source, so a caller can also assign it. An
// unknown name gives null.
gb::Ref<gb::AudioSource>* SoundManager_wok::SourceField(std::string_view name) {
  if (name == "gameplayMusic") return &gameplayMusic;
  for (auto& [n, f] : Fields())
    if (n == name) return &(this->*f);
  return nullptr;
}

// Null can mean two things here: the name is unknown, or its field holds no source.
gb::AudioSource* SoundManager_wok::Source(std::string_view name) {
  auto* f = SourceField(name);
  return f ? f->get() : nullptr;
}

SoundManager_wok* SoundManager_wok::Instance() {
  // The search runs just while the cached reference is empty, and the result may still be null
  // when no service is alive.
  if (!instance.get()) instance = gb::FindObjectOfType<SoundManager_wok>();
  return instance.get().get();
}

void SoundManager_wok::Start() {
  // Has to come before Play_Music, which writes this value back to the source; otherwise the
  // default of 1 would replace the volume set on the source.
  if (gameplayMusic) OriginalMusicVolume = gameplayMusic->volume;
  gb::DontDestroyOnLoad(gameObject());
  // A stored value other than 0 unmutes, but effects need exactly 1: a stored 2 leaves the sources
  // unmuted and the effects still do not play. With no stored value, SetSound writes 1, whereas a
  // missing MusicOn is read as 1 and not written.
  if (gb::PlayerPrefs::HasKey("SoundOn")) {
    soundOn = gb::PlayerPrefs::GetInt("SoundOn", 1);
    if (soundOn != 0)
      UnmuteAllSounds();
    else
      MuteAllSounds();
  } else {
    SetSound(true);
  }
  musicOn = gb::PlayerPrefs::GetInt("MusicOn", 1);
  if (musicOn == 1)
    Play_Music();
  else
    Stop_Music();
  gb::Screen::SetSleepTimeout(gb::Screen::NeverSleep);
}

void SoundManager_wok::Play_Sound(gb::AudioSource* source) {
  if (source && !source->isPlaying() && soundOn == 1) source->Play();
}

void SoundManager_wok::Play_Sound(gb::AudioSource* source, float time) {
  // The switch is tested now and again in PlayDelayed after the wait, so turning sound off
  // meanwhile cancels the play.
  if (soundOn == 1) StartCoroutine(PlayDelayed(source, time));
}

void SoundManager_wok::StopAndPlay_Sound(gb::AudioSource* source) {
  if (!source) return;
  // Stopping does not depend on the switch; with sound off the source still falls silent and is
  // not started again.
  if (source->isPlaying()) source->Stop();
  if (soundOn == 1) source->Play();
}

void SoundManager_wok::StopAndPlay_Sound(gb::AudioSource* source, float time) {
  // Unlike the immediate form, this does nothing at all when sound is off at the call. If it goes
  // off during the wait, the source is still stopped at the end.
  if (soundOn == 1) StartCoroutine(StopAndPlayDelayed(source, time));
}

void SoundManager_wok::Stop_Sound(gb::AudioSource* source) {
  if (source && source->isPlaying()) source->Stop();
}

void SoundManager_wok::Play_ButtonClick() {
  // There is no isPlaying test, so a quick second click starts the sound over.
  if (ButtonClick && ButtonClick->clip && soundOn == 1) ButtonClick->Play();
}

void SoundManager_wok::Play_PopUpShow(float time) {
  if (PopUpShow && PopUpShow->clip && soundOn == 1)
    StartCoroutine(PlayWithoutTestDelayed(PopUpShow, time));
}

void SoundManager_wok::Play_PopUpHide(float time) {
  if (PopUpHide && PopUpHide->clip && soundOn == 1)
    StartCoroutine(PlayWithoutTestDelayed(PopUpHide, time));
}

void SoundManager_wok::Play_Music() {
  if (gameplayMusic && gameplayMusic->clip && musicOn == 1 && !gameplayMusic->isPlaying()) {
    // A volume ramp may have left the music at another level, so it starts from the remembered
    // one.
    gameplayMusic->volume = OriginalMusicVolume;
    gameplayMusic->Play();
  }
}

void SoundManager_wok::Stop_Music() {
  // Works just while musicOn is still 1, so a caller that turns music off must call this first and
  // clear the switch afterwards.
  if (gameplayMusic && gameplayMusic->clip && musicOn == 1)
    StartCoroutine(FadeOut(gameplayMusic, 0.1f));
}

// Goes by child objects and not by the named fields, so the music is muted along with the effects
// when its source sits on a child.
void SoundManager_wok::SetMuteOfChildren(bool mute) {
  for (gb::SceneObject* child : gameObject()->children())
    if (auto* s = child->GetComponent<gb::AudioSource>()) s->mute = mute;
}

void SoundManager_wok::MuteAllSounds() {
  SetMuteOfChildren(true);
}
void SoundManager_wok::UnmuteAllSounds() {
  SetMuteOfChildren(false);
}

void SoundManager_wok::SetSound(bool bEnabled) {
  if (bEnabled) {
    gb::PlayerPrefs::SetInt("SoundOn", 1);
    UnmuteAllSounds();
  } else {
    gb::PlayerPrefs::SetInt("SoundOn", 0);
    MuteAllSounds();
  }
  soundOn = gb::PlayerPrefs::GetInt("SoundOn", 1);
}

bool SoundManager_wok::IsMusic(const gb::AudioSource* source) const {
  // Compares object names, not pointers: another source whose object has the same name counts as
  // music too.
  return source && gameplayMusic &&
         source->gameObject()->name() == gameplayMusic->gameObject()->name();
}

void SoundManager_wok::ChangeSoundVolume(gb::AudioSource* source, float time, float value) {
  if (!source) return;
  float v = std::clamp(value, 0.0f, 1.0f);
  bool music = IsMusic(source);
  // Music follows musicOn and other sources follow soundOn. The switch is tested once, so a ramp
  // already running goes on after a change.
  if ((musicOn == 1 && music) || (soundOn == 1 && !music))
    StartCoroutine(VolumeRamp(source, time, v));
}

void SoundManager_wok::StopActiveSoundsOnExitAndClearList() {
  for (auto& s : listStopSoundOnExit)
    if (s) s->Stop();
  listStopSoundOnExit.clear();
}

gb::Sequence SoundManager_wok::PlayDelayed(gb::Ref<gb::AudioSource> source, float time) {
  co_await gb::WaitForSeconds{time};
  if (source && !source->isPlaying() && soundOn == 1) source->Play();
}

gb::Sequence SoundManager_wok::StopAndPlayDelayed(gb::Ref<gb::AudioSource> source, float time) {
  co_await gb::WaitForSeconds{time};
  if (!source) co_return;
  if (source->isPlaying()) source->Stop();
  if (soundOn == 1) source->Play();
}

gb::Sequence SoundManager_wok::PlayWithoutTestDelayed(gb::Ref<gb::AudioSource> source, float time) {
  co_await gb::WaitForSeconds{time};
  if (source) source->Play();
}

gb::Sequence SoundManager_wok::FadeOut(gb::Ref<gb::AudioSource> source, float step) {
  if (!source) co_return;
  // For music the remembered volume is the original one, so a fade begun on half-faded music does
  // not restore the lower level. Other sources get back the volume they had when the fade began.
  float remembered = IsMusic(source) ? OriginalMusicVolume : source->volume;
  while (source && source->volume > 0.05f) {
    // The step is per frame, not per second, and the first one happens before any wait. Music at
    // 0.6 with step 0.1 goes 0.5, 0.4, 0.3, 0.2, 0.1, about 0, and then stops.
    source->volume = std::max(0.0f, source->volume - step);
    co_await gb::NextFrame{};
  }
  if (!source) co_return;
  // Stop comes before the volume is restored, or the sound would be heard at full level again.
  source->Stop();
  source->volume = remembered;
}

gb::Sequence SoundManager_wok::VolumeRamp(gb::Ref<gb::AudioSource> source, float time,
                                          float value) {
  float t = 0;
  co_await gb::WaitForFixedUpdate{};
  while (source && t < 1) {
    t += gb::Time::fixedDeltaTime() / time;
    float k = std::min(t, 1.0f);
    // Blends from the current volume, not the starting one, so the ramp is faster than a straight
    // line. From 0 to 1 in four quarter steps it gives 0.25, 0.625, about 0.91 and 1; the cap on k
    // makes the last step land exactly on the target.
    source->volume = source->volume + (value - source->volume) * k;
    co_await gb::WaitForFixedUpdate{};
  }
}

}  // namespace wok
