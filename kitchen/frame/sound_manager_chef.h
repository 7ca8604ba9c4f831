#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace kitchen {

// The kitchen game's kept sound service on the object "SoundManager_chef": one audio source per
// named sound on its child objects, and the class-wide sound and music switches that the
// shared sound settings flip and store.
class SoundManager_chef : public gb::Component {
  GB_CLASS(SoundManager_chef, gb::Component)
 public:
  static inline gb::Static<int> musicOn{1};
  static inline gb::Static<int> soundOn{1};
  static inline gb::Static<bool> forceTurnOff{false};
  static inline gb::Static<gb::Ref<SoundManager_chef>> instance;
  // The cached service, else the first one in the loaded scenes (then cached); may be null.
  static SoundManager_chef* Instance();

  gb::Ref<gb::AudioSource> buttonClick;
  gb::Ref<gb::AudioSource> buttonClick2;
  gb::Ref<gb::AudioSource> buttonClick3;
  gb::Ref<gb::AudioSource> idleSound;
  gb::Ref<gb::AudioSource> buySound;
  gb::Ref<gb::AudioSource> cashRegisterCloseSound;
  gb::Ref<gb::AudioSource> knifeCut;
  gb::Ref<gb::AudioSource> actionCompletionSound;
  gb::Ref<gb::AudioSource> dragIngredientCompletedSound;
  gb::Ref<gb::AudioSource> panFrying;
  gb::Ref<gb::AudioSource> stoveBakingSound;
  gb::Ref<gb::AudioSource> mixingFoodSound;
  gb::Ref<gb::AudioSource> doughStretchingSound;
  gb::Ref<gb::AudioSource> poowderingSound;
  gb::Ref<gb::AudioSource> grateSound;
  gb::Ref<gb::AudioSource> eggBreakingSound;
  gb::Ref<gb::AudioSource> liquidSound;
  gb::Ref<gb::AudioSource> waffleMakerSound;
  gb::Ref<gb::AudioSource> milkshakeMixerSound;
  gb::Ref<gb::AudioSource> rotisserieOvenSound;
  gb::Ref<gb::AudioSource> cirtrusJuicerSound;
  gb::Ref<gb::AudioSource> kitchenMixerSound;
  gb::Ref<gb::AudioSource> effect;
  gb::Ref<gb::AudioSource> Stars;

  void Start() override;

  void MuteAllSounds();
  void UnmuteAllSounds();
  // A phase's own clip on the effect channel; not gated by `soundOn` (muting silences it).
  void PlayEffect(std::shared_ptr<gb::AudioClip> clip);
  void StopEffect();
  // Menu music: gated by `musicOn`.
  void Play_IdleMusic();
  void Stop_IdleMusic();
  void Play_ButtonClick();
  void Play_ButtonClick2();
  void Play_ButtonClick3();
  void Play_CashRegisterSound();
  void Play_BuySound();
  void Play_KnifeCut();
  void Play_ActionCompleted();
  void Play_StarFly();
  void Play_DragIngredientCompletedSound();
  void Play_MixingFood();
  void Play_DoughStretch();
  void Play_EggBreak();
  void Play_PanFrying();
  void Play_StoveBaking();
  void Play_Powdering();
  void Play_Grate();
  void Play_LiquidSound();
  void Play_WaffleMakerSound();
  void Play_MilkshakeMixerSoun();
  void Play_RotisserieOvenSound();
  void Play_CitrusJuicerSound();
  void Play_KitchenMixerSound();

 private:
  void SetMuteOfChildren(bool mute);
};

}  // namespace kitchen
