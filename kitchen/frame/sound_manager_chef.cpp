/*
 * Plays the kitchen game's named sounds, each through its own audio source, and holds the switches
 * that decide whether a play call goes through. Start loads the switches from the stored
 * preferences and mutes the child sources if sound is off; after that the Play_ methods check
 * their source and switch on every call. Switch and mute are separate: the switch refuses new
 * plays, while the mute silences child sources that are playing anyway, such as the effect
 * channel.
 */
#include "kitchen/frame/sound_manager_chef.h"

namespace kitchen {

using namespace gb;

// The strings are what by-name callers use, so a method can be renamed only if its string stays or
// those callers change too. PlayEffect, which needs a clip, is not registered.
GB_DEFINE_CLASS(SoundManager_chef) {
  m.Method("MuteAllSounds", &SoundManager_chef::MuteAllSounds);
  m.Method("UnmuteAllSounds", &SoundManager_chef::UnmuteAllSounds);
  m.Method("StopEffect", &SoundManager_chef::StopEffect);
  m.Method("Play_IdleMusic", &SoundManager_chef::Play_IdleMusic);
  m.Method("Stop_IdleMusic", &SoundManager_chef::Stop_IdleMusic);
  m.Method("Play_ButtonClick", &SoundManager_chef::Play_ButtonClick);
  m.Method("Play_ButtonClick2", &SoundManager_chef::Play_ButtonClick2);
  m.Method("Play_ButtonClick3", &SoundManager_chef::Play_ButtonClick3);
  m.Method("Play_CashRegisterSound", &SoundManager_chef::Play_CashRegisterSound);
  m.Method("Play_BuySound", &SoundManager_chef::Play_BuySound);
  m.Method("Play_KnifeCut", &SoundManager_chef::Play_KnifeCut);
  m.Method("Play_ActionCompleted", &SoundManager_chef::Play_ActionCompleted);
  m.Method("Play_StarFly", &SoundManager_chef::Play_StarFly);
  m.Method("Play_DragIngredientCompletedSound",
           &SoundManager_chef::Play_DragIngredientCompletedSound);
  m.Method("Play_MixingFood", &SoundManager_chef::Play_MixingFood);
  m.Method("Play_DoughStretch", &SoundManager_chef::Play_DoughStretch);
  m.Method("Play_EggBreak", &SoundManager_chef::Play_EggBreak);
  m.Method("Play_PanFrying", &SoundManager_chef::Play_PanFrying);
  m.Method("Play_StoveBaking", &SoundManager_chef::Play_StoveBaking);
  m.Method("Play_Powdering", &SoundManager_chef::Play_Powdering);
  m.Method("Play_Grate", &SoundManager_chef::Play_Grate);
  m.Method("Play_LiquidSound", &SoundManager_chef::Play_LiquidSound);
  m.Method("Play_WaffleMakerSound", &SoundManager_chef::Play_WaffleMakerSound);
  m.Method("Play_MilkshakeMixerSoun", &SoundManager_chef::Play_MilkshakeMixerSoun);
  m.Method("Play_RotisserieOvenSound", &SoundManager_chef::Play_RotisserieOvenSound);
  m.Method("Play_CitrusJuicerSound", &SoundManager_chef::Play_CitrusJuicerSound);
  m.Method("Play_KitchenMixerSound", &SoundManager_chef::Play_KitchenMixerSound);
  GB_FIELD(musicOn);
  GB_FIELD(soundOn);
  GB_FIELD(forceTurnOff);
}

// Searches only while the cached reference is empty. A failed search leaves it empty, so the next
// call looks again; callers have to check for null, as Toast::Show does.
SoundManager_chef* SoundManager_chef::Instance() {
  if (!instance.get()) instance = FindObjectOfType<SoundManager_chef>();
  return instance.get().get();
}

void SoundManager_chef::Start() {
  // Carries the object and its child sources through scene loads, so one service goes on serving
  // the scenes that follow.
  DontDestroyOnLoad(gameObject());
  // "SoundOn" decides whether either preference is read. Without it both switches keep their
  // current values, 1 as declared; with it but without "MusicOn", music comes out as 0.
  if (PlayerPrefs::HasKey("SoundOn")) {
    musicOn = PlayerPrefs::GetInt("MusicOn", 0);
    soundOn = PlayerPrefs::GetInt("SoundOn");
  }
  // Needed beside the switch, because PlayEffect ignores `soundOn` and the idle music looks only
  // at `musicOn`; with "SoundOn" 0 and "MusicOn" 1 the music still starts, and the mute is what
  // keeps it unheard.
  if (soundOn == 0) MuteAllSounds();
  Screen::SetSleepTimeout(Screen::NeverSleep);
}

// Reaches sources that sit directly on child objects; children without one are skipped. Muting
// does not stop playback, so a sound still running is heard again after the unmute.
void SoundManager_chef::SetMuteOfChildren(bool mute) {
  for (SceneObject* child : gameObject()->children())
    if (auto* source = child->GetComponent<AudioSource>()) source->mute = mute;
}

// Leaves `soundOn` as it is, so code that turns sound off for good has to set the switch as well.
void SoundManager_chef::MuteAllSounds() {
  SetMuteOfChildren(true);
}
void SoundManager_chef::UnmuteAllSounds() {
  SetMuteOfChildren(false);
}

// All effects share one source, so a new clip takes the place of the previous one. Without that
// source the call does nothing.
void SoundManager_chef::PlayEffect(std::shared_ptr<AudioClip> clip) {
  if (!effect) return;
  effect->clip = std::move(clip);
  effect->Play();
}

void SoundManager_chef::StopEffect() {
  if (effect) effect->Stop();
}

void SoundManager_chef::Play_IdleMusic() {
  if (idleSound && musicOn == 1) idleSound->Play();
}

// Has the same condition as the start, so it must be called before `musicOn` is cleared;
// afterwards it does nothing and the music plays on.
void SoundManager_chef::Stop_IdleMusic() {
  if (idleSound && musicOn == 1) idleSound->Stop();
}

// The three clicks check only the source and the switch, not the clip as the sounds further down
// do.
void SoundManager_chef::Play_ButtonClick() {
  if (buttonClick && soundOn == 1) buttonClick->Play();
}
void SoundManager_chef::Play_ButtonClick2() {
  if (buttonClick2 && soundOn == 1) buttonClick2->Play();
}
void SoundManager_chef::Play_ButtonClick3() {
  if (buttonClick3 && soundOn == 1) buttonClick3->Play();
}
// From here on a source without a clip is passed over too. The source is tested first, which keeps
// the clip check from going through a null reference.
void SoundManager_chef::Play_CashRegisterSound() {
  if (cashRegisterCloseSound && cashRegisterCloseSound->clip && soundOn == 1)
    cashRegisterCloseSound->Play();
}
void SoundManager_chef::Play_BuySound() {
  if (buySound && buySound->clip && soundOn == 1) buySound->Play();
}
void SoundManager_chef::Play_KnifeCut() {
  if (knifeCut && knifeCut->clip && soundOn == 1) knifeCut->Play();
}
void SoundManager_chef::Play_ActionCompleted() {
  if (actionCompletionSound && actionCompletionSound->clip && soundOn == 1)
    actionCompletionSound->Play();
}
// Overlapping stars overlap.
void SoundManager_chef::Play_StarFly() {
  // PlayOneShot adds a new voice on each call, where Play would restart the source and cut off the
  // star before.
  if (Stars && Stars->clip && soundOn == 1) Stars->PlayOneShot(Stars->clip);
}
void SoundManager_chef::Play_DragIngredientCompletedSound() {
  if (dragIngredientCompletedSound && dragIngredientCompletedSound->clip && soundOn == 1)
    dragIngredientCompletedSound->Play();
}
void SoundManager_chef::Play_MixingFood() {
  if (mixingFoodSound && mixingFoodSound->clip && soundOn == 1) mixingFoodSound->Play();
}
void SoundManager_chef::Play_DoughStretch() {
  if (doughStretchingSound && doughStretchingSound->clip && soundOn == 1)
    doughStretchingSound->Play();
}
void SoundManager_chef::Play_EggBreak() {
  if (eggBreakingSound && eggBreakingSound->clip && soundOn == 1) eggBreakingSound->Play();
}
// This class can stop only the effect channel and the idle music; a sound started here runs out by
// itself unless its source is stopped directly.
void SoundManager_chef::Play_PanFrying() {
  if (panFrying && panFrying->clip && soundOn == 1) panFrying->Play();
}
void SoundManager_chef::Play_StoveBaking() {
  if (stoveBakingSound && stoveBakingSound->clip && soundOn == 1) stoveBakingSound->Play();
}
void SoundManager_chef::Play_Powdering() {
  if (poowderingSound && poowderingSound->clip && soundOn == 1) poowderingSound->Play();
}
void SoundManager_chef::Play_Grate() {
  if (grateSound && grateSound->clip && soundOn == 1) grateSound->Play();
}
void SoundManager_chef::Play_LiquidSound() {
  if (liquidSound && liquidSound->clip && soundOn == 1) liquidSound->Play();
}
void SoundManager_chef::Play_WaffleMakerSound() {
  if (waffleMakerSound && waffleMakerSound->clip && soundOn == 1) waffleMakerSound->Play();
}
void SoundManager_chef::Play_MilkshakeMixerSoun() {
  if (milkshakeMixerSound && milkshakeMixerSound->clip && soundOn == 1) milkshakeMixerSound->Play();
}
void SoundManager_chef::Play_RotisserieOvenSound() {
  if (rotisserieOvenSound && rotisserieOvenSound->clip && soundOn == 1) rotisserieOvenSound->Play();
}
void SoundManager_chef::Play_CitrusJuicerSound() {
  if (cirtrusJuicerSound && cirtrusJuicerSound->clip && soundOn == 1) cirtrusJuicerSound->Play();
}
void SoundManager_chef::Play_KitchenMixerSound() {
  if (kitchenMixerSound && kitchenMixerSound->clip && soundOn == 1) kitchenMixerSound->Play();
}

}  // namespace kitchen
