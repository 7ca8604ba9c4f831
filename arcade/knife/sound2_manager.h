#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace arcade {

// The knife game's own sound service, kept across "Home2" and "Game2". The game itself plays
// through the box's AudioController; these are for bindings made in scene data.
class Sound2Manager : public gb::Component {
  GB_CLASS(Sound2Manager, gb::Component)
 public:
  static inline gb::Static<gb::Ref<Sound2Manager>> instance;
  gb::Ref<gb::AudioSource> efxSource;
  std::shared_ptr<gb::AudioClip> btnSfx;
  std::shared_ptr<gb::AudioClip> timeSfx;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Once, at the main camera's position, while the knife game's sound is on.
  void PlaySingle(std::shared_ptr<gb::AudioClip> clip, float vol);
  void PlayTimerSound();
  void StopTimerSound();
  void PlaybtnSfx();
  void playVibrate();
};

}  // namespace arcade
