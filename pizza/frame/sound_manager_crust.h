#pragma once

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace pizza {

// The pizza game's kept sound service on the object "SoundManager_crust". Its sources are the
// audio sources on the direct children of its object; the two switches mirror the shared
// preferences "SoundOn" and "MusicOn".
class SoundManager_crust : public gb::Component {
  GB_CLASS(SoundManager_crust, gb::Component)
 public:
  static inline gb::Static<int> musicOn{1};
  static inline gb::Static<int> soundOn{1};
  static inline gb::Static<gb::Ref<SoundManager_crust>> instance;
  // The held service, else the first live one in the loaded scenes (then held); may be null.
  static SoundManager_crust* Instance();

  gb::Ref<gb::AudioSource> buttonClick;
  gb::Ref<gb::AudioSource> buttonClick2;
  gb::Ref<gb::AudioSource> menuMusic;
  gb::Ref<gb::AudioSource> gameplayMusic;

  void Start() override;

  void MuteAllSounds();
  void UnmuteAllSounds();
  void Play_ButtonClick();
  void Play_ButtonClick2();
  void Play_MenuMusic();
  void Stop_MenuMusic();
  void Play_GameplayMusic();
  void Stop_GameplayMusic();
  // Once per frame the volume moves toward 0 by `time`; at 0 the source stops and gets its
  // volume back.
  gb::Sequence FadeOut(gb::Ref<gb::AudioSource> sound, float time);
  void stopMusic();
  void StartMusic();

 private:
  void SetMuteOfChildren(bool mute);
};

}  // namespace pizza
