#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace arcade {
using namespace gb;

// The arcade box's audio singleton on the kept object "AudioController": every box game plays
// its sounds through it, and the box music switch (`GlobalValue::AllSoundPlay`) mutes by volume.
class AudioController : public Component {
  GB_CLASS(AudioController, Component)
 public:
  static inline Static<Ref<AudioController>> instance;

  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioClip> BackgroundMusic;
  std::vector<std::shared_ptr<AudioClip>> ComboClip;
  std::vector<std::shared_ptr<AudioClip>> ClickBoxClip;
  std::shared_ptr<AudioClip> StartClip;
  std::shared_ptr<AudioClip> IconClip;
  std::shared_ptr<AudioClip> FailClip;
  float timer = 0;
  std::shared_ptr<AudioClip> btnSfx;
  std::shared_ptr<AudioClip> timeSfx;
  bool isSound = true;
  Ref<AudioSource> inGamePlaySound;
  Ref<AudioSource> collectableSound;
  Ref<AudioSource> menuMusic;
  Ref<AudioSource> lineIncreaseSound;
  Ref<AudioSource> playerfall;
  Ref<AudioSource> midPointSound;
  std::shared_ptr<AudioClip> bgm4;
  std::vector<std::shared_ptr<AudioClip>> _Sound;
  Ref<AudioSource> dropSound;
  Ref<AudioSource> wrongDropSound;
  Ref<AudioSource> game5Bgm;

  void Start() override;
  void Update() override;

  void PlayBgm();
  void PlayBgm4();
  void PlayBgm5();
  void StopBgm5();
  void PlayCombo(int i);
  void PlayIcon();
  void PlayStart();
  void PlayFail();
  void PlaySingle(std::shared_ptr<AudioClip> clip, float vol);
  void PlaybtnSfx();
  void playVibrate();
  void PlayTimerSound();
  void StopTimerSound();
  void PlayInGamePlaySound();
  void PlayMenuMusic();
  void PlayCollectionSound();
  void PlayLineIncreaseSound();
  void PlayPlayerFallDown();
  void PlayMidPointSound();
  void StopInGamePlaySound();
  void StopMenuMusic();
  void StopLineIncreaseSound();

 private:
  // The audio source of the object "Main Camera", when it has one.
  static AudioSource* CameraSource();
  void OneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1);
  void PlayIfSound(const Ref<AudioSource>& source);
};

}  // namespace arcade
