#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace wok {

// The game's one sound service, kept across scene loads: one audio source per sound on its
// child objects, the sound and music switches ("SoundOn", "MusicOn"), the music fade-out,
// delayed plays, volume ramps and the looping sounds a scene asked to stop at the next change.
class SoundManager_wok : public gb::Component {
  GB_CLASS(SoundManager_wok, gb::Component)
 public:
  static inline gb::Static<int> soundOn{1};
  static inline gb::Static<int> musicOn{1};
  static inline gb::Static<gb::Ref<SoundManager_wok>> instance;
  // The cached service, else the first live one found; may be null.
  static SoundManager_wok* Instance();

  gb::Ref<gb::AudioSource> gameplayMusic;
  gb::Ref<gb::AudioSource> ButtonClick;
  gb::Ref<gb::AudioSource> ButtonClick2;
  gb::Ref<gb::AudioSource> PopUpShow;
  gb::Ref<gb::AudioSource> PopUpHide;
  gb::Ref<gb::AudioSource> ShowFreezer;
  gb::Ref<gb::AudioSource> Locked;
  gb::Ref<gb::AudioSource> Coins;
  gb::Ref<gb::AudioSource> CameraSound;
  gb::Ref<gb::AudioSource> ActionCompleted;
  gb::Ref<gb::AudioSource> ActionFailedSound;
  gb::Ref<gb::AudioSource> ShowItemSound;
  gb::Ref<gb::AudioSource> MachineOnSound;
  gb::Ref<gb::AudioSource> WaterSound;
  gb::Ref<gb::AudioSource> SugarSound;
  gb::Ref<gb::AudioSource> OilSound;
  gb::Ref<gb::AudioSource> SauceSound;
  gb::Ref<gb::AudioSource> KnifeCutSound;
  gb::Ref<gb::AudioSource> FreezerDoorClose;
  gb::Ref<gb::AudioSource> KnifeCutSound2;
  gb::Ref<gb::AudioSource> PlugInSound;
  gb::Ref<gb::AudioSource> OnOffSound;
  gb::Ref<gb::AudioSource> InsertFruit;
  gb::Ref<gb::AudioSource> FryingSound;
  gb::Ref<gb::AudioSource> FryingSound2;
  gb::Ref<gb::AudioSource> MixerSound;
  gb::Ref<gb::AudioSource> MixerSound2;
  gb::Ref<gb::AudioSource> RollingPinSound;
  gb::Ref<gb::AudioSource> PickMeatSound;
  gb::Ref<gb::AudioSource> EatSound;
  gb::Ref<gb::AudioSource> TimerSound;
  gb::Ref<gb::AudioSource> OutOfTimeSound;
  gb::Ref<gb::AudioSource> CutDoughSound;
  gb::Ref<gb::AudioSource> RollInSugarSound;
  gb::Ref<gb::AudioSource> Decoration;
  gb::Ref<gb::AudioSource> MoldSelected;
  gb::Ref<gb::AudioSource> FreezerDoorOpen;
  gb::Ref<gb::AudioSource> InsertSweets;

  float OriginalMusicVolume = 1;
  std::vector<gb::Ref<gb::AudioSource>> listStopSoundOnExit;

  // The names of the sources besides the music; each one's field by its name.
  static const std::vector<std::string>& SourceNames();
  gb::Ref<gb::AudioSource>* SourceField(std::string_view name);
  gb::AudioSource* Source(std::string_view name);

  void Start() override;

  void Play_Sound(gb::AudioSource* source);
  void Play_Sound(gb::AudioSource* source, float time);
  void StopAndPlay_Sound(gb::AudioSource* source);
  void StopAndPlay_Sound(gb::AudioSource* source, float time);
  void Stop_Sound(gb::AudioSource* source);
  void Play_ButtonClick();
  void Play_PopUpShow(float time);
  void Play_PopUpHide(float time);
  void Play_Music();
  void Stop_Music();
  void MuteAllSounds();
  void UnmuteAllSounds();
  void SetSound(bool bEnabled);
  void ChangeSoundVolume(gb::AudioSource* source, float time, float value);
  void StopActiveSoundsOnExitAndClearList();

  gb::Sequence PlayDelayed(gb::Ref<gb::AudioSource> source, float time);
  gb::Sequence StopAndPlayDelayed(gb::Ref<gb::AudioSource> source, float time);
  gb::Sequence PlayWithoutTestDelayed(gb::Ref<gb::AudioSource> source, float time);
  gb::Sequence FadeOut(gb::Ref<gb::AudioSource> source, float step);
  gb::Sequence VolumeRamp(gb::Ref<gb::AudioSource> source, float time, float value);

 private:
  bool IsMusic(const gb::AudioSource* source) const;
  void SetMuteOfChildren(bool mute);
};

}  // namespace wok
