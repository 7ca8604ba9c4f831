#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace kitchen {
using namespace gb;

// The kitchen game's kept sound service on the object "SoundManager_chef": one audio source per
// named sound on its child objects, and the class-wide sound and music switches that the
// shared sound settings flip and store.
class SoundManager_chef : public Component {
  GB_CLASS(SoundManager_chef, Component)
 public:
  static inline Static<int> musicOn{1};
  static inline Static<int> soundOn{1};
  static inline Static<bool> forceTurnOff{false};
  static inline Static<Ref<SoundManager_chef>> instance;
  // The cached service, else the first one in the loaded scenes (then cached); may be null.
  static SoundManager_chef* Instance();

  Ref<AudioSource> buttonClick;
  Ref<AudioSource> buttonClick2;
  Ref<AudioSource> buttonClick3;
  Ref<AudioSource> idleSound;
  Ref<AudioSource> buySound;
  Ref<AudioSource> cashRegisterCloseSound;
  Ref<AudioSource> knifeCut;
  Ref<AudioSource> actionCompletionSound;
  Ref<AudioSource> dragIngredientCompletedSound;
  Ref<AudioSource> panFrying;
  Ref<AudioSource> stoveBakingSound;
  Ref<AudioSource> mixingFoodSound;
  Ref<AudioSource> doughStretchingSound;
  Ref<AudioSource> poowderingSound;
  Ref<AudioSource> grateSound;
  Ref<AudioSource> eggBreakingSound;
  Ref<AudioSource> liquidSound;
  Ref<AudioSource> waffleMakerSound;
  Ref<AudioSource> milkshakeMixerSound;
  Ref<AudioSource> rotisserieOvenSound;
  Ref<AudioSource> cirtrusJuicerSound;
  Ref<AudioSource> kitchenMixerSound;
  Ref<AudioSource> effect;
  Ref<AudioSource> Stars;

  void Start() override;

  void MuteAllSounds();
  void UnmuteAllSounds();
  // A phase's own clip on the effect channel; not gated by `soundOn` (muting silences it).
  void PlayEffect(std::shared_ptr<AudioClip> clip);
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
