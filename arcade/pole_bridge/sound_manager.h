#pragma once

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace arcade {

// The walker's own sound service, with the same operations as the walker's part of the box's
// audio controller. The play goes through the audio controller; only scene bindings reach this.
class SoundManager : public gb::Component {
  GB_CLASS(SoundManager, gb::Component)
 public:
  static inline gb::Static<gb::Ref<SoundManager>> Instance;
  bool isSound = true;
  gb::Ref<gb::AudioSource> inGamePlaySound;
  gb::Ref<gb::AudioSource> collectableSound;
  gb::Ref<gb::AudioSource> menuMusic;
  gb::Ref<gb::AudioSource> footStepLeftSound;
  gb::Ref<gb::AudioSource> footStepRightSound;
  gb::Ref<gb::AudioSource> lineIncreaseSound;
  gb::Ref<gb::AudioSource> playerfall;
  gb::Ref<gb::AudioSource> midPointSound;

  void Awake() override;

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
  void PlayIfSound(const gb::Ref<gb::AudioSource>& source);
};

}  // namespace arcade
