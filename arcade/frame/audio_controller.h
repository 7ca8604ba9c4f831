/*
 * Declares the sound component together with the assets it plays and the static handle it is
 * reached by. Clips have no source of their own and borrow the controller's or the camera's when
 * played, while a sound held as an AudioSource reference can be started and stopped on its own.
 * The private helpers carry the shared null checks, so a caller need not know which assets a scene
 * has filled in.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace arcade {

// The arcade box's audio singleton on the kept object "AudioController": every box game plays
// its sounds through it, and the box music switch (`GlobalValue::AllSoundPlay`) mutes by volume.
class AudioController : public gb::Component {
  GB_CLASS(AudioController, gb::Component)
 public:
  // Filled by Start with the first controller and empty before that, so readers must test it, as
  // BoxAudio does.
  static inline gb::Static<gb::Ref<AudioController>> instance;

  gb::Ref<gb::AudioSource> audioSource;
  std::shared_ptr<gb::AudioClip> BackgroundMusic;
  // PlayCombo's argument is a zero-based index into this list.
  std::vector<std::shared_ptr<gb::AudioClip>> ComboClip;
  std::vector<std::shared_ptr<gb::AudioClip>> ClickBoxClip;
  std::shared_ptr<gb::AudioClip> StartClip;
  std::shared_ptr<gb::AudioClip> IconClip;
  std::shared_ptr<gb::AudioClip> FailClip;
  float timer = 0;
  std::shared_ptr<gb::AudioClip> btnSfx;
  std::shared_ptr<gb::AudioClip> timeSfx;
  // Gates the sounds that go through PlayIfSound; clips sent through OneShot do not consult it.
  bool isSound = true;
  gb::Ref<gb::AudioSource> inGamePlaySound;
  gb::Ref<gb::AudioSource> collectableSound;
  gb::Ref<gb::AudioSource> menuMusic;
  gb::Ref<gb::AudioSource> lineIncreaseSound;
  gb::Ref<gb::AudioSource> playerfall;
  gb::Ref<gb::AudioSource> midPointSound;
  std::shared_ptr<gb::AudioClip> bgm4;
  std::vector<std::shared_ptr<gb::AudioClip>> _Sound;
  gb::Ref<gb::AudioSource> dropSound;
  gb::Ref<gb::AudioSource> wrongDropSound;
  gb::Ref<gb::AudioSource> game5Bgm;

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
  void PlaySingle(std::shared_ptr<gb::AudioClip> clip, float vol);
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
  static gb::AudioSource* CameraSource();
  void OneShot(const std::shared_ptr<gb::AudioClip>& clip, float volume = 1);
  void PlayIfSound(const gb::Ref<gb::AudioSource>& source);
};

}  // namespace arcade
